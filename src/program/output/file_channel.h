#pragma once

#include <cstddef>
#include <string>

#include "program/output/line_channel.h"
#include "system/platform/file_system.h"

namespace arcscope {

// An open output file: bytes gather in a 512-byte buffer that is written out
// in one piece when full. An existing file keeps its old content until the
// first write-out, which cuts it first; so a run that stops before writing
// anything still leaves the file holding exactly what this run wrote.
class FileChannel : public LineChannel {
 public:
  static constexpr std::size_t kBufferSize = 512;

  // Opens `name` for output, creating it when it does not exist, and holds
  // an exclusive lock on it for as long as it is open.
  FileChannel(FileSystem& files, std::string name);
  ~FileChannel() override;
  FileChannel(const FileChannel&) = delete;
  FileChannel& operator=(const FileChannel&) = delete;

  int width() const override { return kUnlimitedWidth; }
  int column() const override { return column_; }
  void put(unsigned char code) override;
  // The same as one code at a time, a buffer's room at a time.
  void put(std::string_view text) override;
  void lineEnd() override;

  const std::string& name() const { return name_; }
  // Whether the file is a device or pipe rather than a regular file; such a
  // file is written out at the end of every request.
  bool isDevice() const { return !regular_; }

  // Writes the buffer out. A refused or short write closes the file at once,
  // losing what is still buffered, and raises the fault.
  void writeOut();
  // Writes out and closes. A close that reports a failure raises the fault
  // of a failed write-out: what was written out may not have reached the
  // disk.
  void close();

 private:
  void openForOutput();
  void fail(int error);

  FileSystem& files_;
  std::string name_;
  int handle_ = -1;
  bool regular_ = true;
  bool cutPending_ = true;
  std::string buffer_;
  unsigned char column_ = 0;  // an 8-bit count, as the zones see it
};

}  // namespace arcscope
