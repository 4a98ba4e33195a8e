#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace arcscope {

// Where an output's bytes go, a piece at a time: 0, or the errno of the
// write that failed.
using ByteSink = std::function<int(std::string_view)>;

// An output made as it is written: it hands its bytes to the sink in
// order and returns 0, or stops at the first piece the sink refuses and
// returns that errno.
using ByteSource = std::function<int(const ByteSink&)>;

// The source of bytes already made.
ByteSource bytesSource(std::string_view bytes);

// Bytes gathered into pieces of about 64 KiB for a sink, so that an output
// of any length is written in bounded memory with few writes. After a
// refused piece nothing more is written and error() says why.
class PieceWriter {
 public:
  explicit PieceWriter(const ByteSink& sink) : sink_(sink) {}
  void add(std::string_view bytes);
  // Writes what is gathered: 0, or the errno of the first refused piece.
  int finish();
  int error() const { return error_; }

 private:
  static constexpr std::size_t kPiece = 64 * 1024;
  const ByteSink& sink_;
  std::string gathered_;
  int error_ = 0;
};

}  // namespace arcscope
