/*
 * Drives FileChannel against a fake file system that records write sizes and closes and can refuse
 * an operation. The tests follow a file's life: opening, filling the buffer, the delayed cut of
 * old content, write-out and close, with the fault expected from each refusal. Counts of closes
 * include the one made right after creating a missing file.
 */
#include "program/output/file_channel.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "fake_file_system.h"
#include "fault_of.h"
#include "system/faults/raise_fault.h"

namespace arcscope {
namespace {

using test_support::faultOf;

TEST(FileChannel, WritesTheBufferOutInWholeBlocksAtItsBoundary) {
  struct Case {
    std::size_t bytes;
    std::vector<std::size_t> writes;
  };
  // 512 bytes fill the buffer but are written only by close(); the 513th byte forces the first
  // write, leaving 1 for the second.
  for (const Case& c :
       {Case{511, {511}}, Case{512, {512}}, Case{513, {512, 1}}, Case{1025, {512, 512, 1}}}) {
    SCOPED_TRACE(c.bytes);
    FakeFileSystem files;
    {
      FileChannel file(files, "SAT.DAT");
      file.put(std::string(c.bytes, 'x'));
      file.close();
    }
    EXPECT_EQ(files.writeSizes, c.writes);
    EXPECT_EQ(files.files["SAT.DAT"], std::string(c.bytes, 'x'));
  }
}

TEST(FileChannel, OldContentStaysUntilTheFirstWriteOut) {
  FakeFileSystem files;
  files.files["SAT.DAT"] = std::string(2000, 'o');
  FileChannel file(files, "SAT.DAT");
  // 100 bytes do not fill the buffer, so nothing reaches the file before close(). Without the cut,
  // 1900 old bytes would remain behind the new ones.
  file.put(std::string(100, 'n'));
  EXPECT_EQ(files.files["SAT.DAT"].size(), 2000u);
  file.close();
  EXPECT_EQ(files.files["SAT.DAT"], std::string(100, 'n'));
}

TEST(FileChannel, ClosingWithNothingWrittenStillEmptiesAnOldFile) {
  FakeFileSystem files;
  files.files["SAT.DAT"] = "old";
  FileChannel(files, "SAT.DAT").close();
  EXPECT_EQ(files.files["SAT.DAT"], "");
}

TEST(FileChannel, AFailedWriteOutClosesAndLosesOnlyTheBuffer) {
  struct Case {
    int error;
    FaultCode fault;
  };
  // Error 0 is the short write: the system reports no error but took fewer bytes than given.
  for (const Case& c : {Case{0, fault::DiskFull}, Case{ENOSPC, fault::DiskFull},
                        Case{EROFS, fault::PermissionDenied}, Case{EIO, fault::DeviceIoError}}) {
    SCOPED_TRACE(c.error);
    FakeFileSystem files;
    files.failWrite = 1;
    files.writeError = c.error;
    FileChannel file(files, "SAT.DAT");
    file.put(std::string(512, 'a'));
    // This call writes the first block out and leaves the second in a full buffer, so the failing
    // write comes with the next byte, inside faultOf.
    file.put(std::string(512, 'b'));
    EXPECT_EQ(faultOf([&] { file.put('c'); }), c.fault);
    EXPECT_EQ(files.closes, 2);  // the create, and the failed file at once
    file.close();                // nothing is left to write or close
    EXPECT_EQ(files.closes, 2);
    // Compares only the block written before the failure, leaving open what the failed write added
    // after it.
    EXPECT_EQ(files.files["SAT.DAT"].substr(0, 512), std::string(512, 'a'));
  }
}

TEST(FileChannel, AFailedCloseIsAFailedWriteOut) {
  struct Case {
    int error;
    FaultCode fault;
  };
  for (const Case& c : {Case{ENOSPC, fault::DiskFull}, Case{EDQUOT, fault::DiskFull},
                        Case{EIO, fault::DeviceIoError}}) {
    SCOPED_TRACE(c.error);
    FakeFileSystem files;
    FileChannel file(files, "SAT.DAT");
    file.put("line\r\n");
    files.closeError = c.error;
    EXPECT_EQ(faultOf([&] { file.close(); }), c.fault);
    EXPECT_EQ(files.files["SAT.DAT"], "line\r\n");
    file.close();  // the handle is gone: not closed twice
    EXPECT_EQ(files.closes, 2);
  }
}

TEST(FileChannel, OpeningRefusalsBecomeFaults) {
  FakeFileSystem missingDirectory;
  // The file is missing, so opening gives ENOENT and leads to create, whose own ENOENT is the one
  // reported.
  missingDirectory.createError = ENOENT;
  EXPECT_EQ(faultOf([&] { FileChannel(missingDirectory, "SAT.DAT"); }), fault::PathNotFound);

  FakeFileSystem readOnly;
  readOnly.files["SAT.DAT"] = "keep";
  readOnly.openError = EACCES;
  EXPECT_EQ(faultOf([&] { FileChannel(readOnly, "SAT.DAT"); }), fault::PathFileAccessError);
  EXPECT_EQ(readOnly.files["SAT.DAT"], "keep");

  FakeFileSystem locked;
  // The value matters only in being nonzero: a refused lock gives the same fault whatever the
  // error.
  locked.lockError = EWOULDBLOCK;
  EXPECT_EQ(faultOf([&] { FileChannel(locked, "SAT.DAT"); }), fault::PermissionDenied);
}

TEST(FileChannel, ColumnCountsPrintableBytesSinceTheLastCarriageReturn) {
  FakeFileSystem files;
  FileChannel file(files, "SAT.DAT");
  // Code 1 is below the first printable code, so three bytes move the column by two.
  file.put("ab\x01");
  EXPECT_EQ(file.column(), 2);
  file.lineEnd();
  EXPECT_EQ(file.column(), 0);
}

}  // namespace
}  // namespace arcscope
