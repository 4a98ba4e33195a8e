/*
 * Gathers output bytes in a buffer, writes them to a locked file in blocks and keeps the column
 * for the line rules. Both put overloads write a full buffer out before adding more, and the first
 * write-out cuts the old content. A handle_ of -1 marks the file as closed, after which writeOut
 * and close return without touching it.
 */
#include "program/output/file_channel.h"

#include <cerrno>

#include "program/output/control_codes.h"
#include "program/output/fault_translation.h"
#include "system/faults/raise_fault.h"

namespace arcscope {

FileChannel::FileChannel(FileSystem& files, std::string name)
    : files_(files), name_(std::move(name)) {
  buffer_.reserve(kBufferSize);
  openForOutput();
}

// Only releases the handle. Bytes still buffered are dropped, so close() must run first to keep
// them.
FileChannel::~FileChannel() {
  if (handle_ >= 0) files_.close(handle_);
}

void FileChannel::openForOutput() {
  FileSystem::Opened opened = files_.openExisting(name_);
  if (opened.error == ENOENT) {
    // Not there yet: create it, close it and open it again like any other.
    const FileSystem::Opened created = files_.create(name_);
    if (created.error != 0) raiseFault(resultsOpenFault(OpenStage::Create, created.error));
    files_.close(created.handle);
    opened = files_.openExisting(name_);
  }
  // Checks the first opening or the one after creating; ENOENT can get here only from the second.
  if (opened.error != 0) raiseFault(resultsOpenFault(OpenStage::OpenExisting, opened.error));
  if (files_.lockExclusive(opened.handle) != 0) {
    // handle_ is still -1 here, so nothing else would release this handle.
    files_.close(opened.handle);
    raiseFault(resultsLockFault());
  }
  handle_ = opened.handle;
  regular_ = files_.isRegularFile(handle_);
}

void FileChannel::put(unsigned char code) {
  if (buffer_.size() == kBufferSize) writeOut();
  buffer_.push_back(static_cast<char>(code));
  if (code == kCarriageReturn) {
    column_ = 0;
  } else if (code >= kFirstPrintable) {
    ++column_;
  }
}

void FileChannel::put(std::string_view text) {
  while (!text.empty()) {
    if (buffer_.size() == kBufferSize) writeOut();
    // With 500 bytes buffered and 20 given, the first piece is 12 bytes; the next round writes out
    // 512 and buffers the other 8.
    const std::string_view piece = text.substr(0, kBufferSize - buffer_.size());
    buffer_.append(piece);
    for (const char c : piece) {
      const auto code = static_cast<unsigned char>(c);
      if (code == kCarriageReturn) {
        column_ = 0;
      } else if (code >= kFirstPrintable) {
        ++column_;
      }
    }
    text.remove_prefix(piece.size());
  }
}

void FileChannel::lineEnd() { put(kLineEndBytes); }

void FileChannel::writeOut() {
  if (handle_ < 0) return;
  // Stands before the empty-buffer check, so closing without any output still empties an old
  // regular file.
  if (cutPending_) {
    cutPending_ = false;
    if (regular_) {
      const int error = files_.truncate(handle_);
      if (error != 0) fail(error);
    }
  }
  if (buffer_.empty()) return;
  const FileSystem::Written written = files_.write(handle_, buffer_);
  if (written.error != 0) fail(written.error);
  if (written.taken < buffer_.size()) fail(0);
  buffer_.clear();
}

void FileChannel::close() {
  writeOut();
  if (handle_ < 0) return;
  const int error = files_.close(handle_);
  // Cleared before the fault is raised, so a later close() or the destructor does not close the
  // handle twice.
  handle_ = -1;
  if (error != 0) raiseFault(resultsWriteFault(error));
}

void FileChannel::fail(int error) {
  files_.close(handle_);
  handle_ = -1;
  buffer_.clear();
  raiseFault(resultsWriteFault(error));
}

}  // namespace arcscope
