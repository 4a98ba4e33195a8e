/*
 * Passes output to a sink, whole or in gathered pieces, and keeps the first error.
 */
#include "system/file_safety/byte_source.h"

namespace arcscope {

ByteSource bytesSource(std::string_view bytes) {
  // Only the view is captured, so the bytes must outlive the source.
  return [bytes](const ByteSink& sink) { return sink(bytes); };
}

void PieceWriter::add(std::string_view bytes) {
  if (error_ != 0) return;
  gathered_ += bytes;
  if (gathered_.size() >= kPiece) {
    error_ = sink_(gathered_);
    gathered_.clear();
  }
}

int PieceWriter::finish() {
  if (error_ == 0 && !gathered_.empty()) error_ = sink_(gathered_);
  gathered_.clear();
  return error_;
}

}  // namespace arcscope
