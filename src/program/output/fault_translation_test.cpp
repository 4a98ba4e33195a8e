/*
 * Runs the errno and printer translations against tables of expected fault codes. Each errno row
 * carries the function to call, so opening, creating, writing the results file and writing the
 * screen share one loop. Some rows use errors that the translation tables do not list, such as EIO
 * on opening, EMFILE on creating and EBADF on writing, which pins the fallback of each translation
 * as well as its entries.
 */
#include "program/output/fault_translation.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace arcscope {
namespace {

// One row per error of one translation: where the error arose and what it
// becomes.
struct Case {
  // Source line of the row, printed when its check fails; the loop's own line would be the same
  // for all rows.
  int line;
  // Takes nothing but the errno, so a translation with a further argument needs a wrapper to
  // appear in the table.
  FaultCode (*translate)(int error);
  int error;
  FaultCode expected;
};

// Fixes the stage because the two tables differ: EAGAIN is PermissionDenied when opening, but on
// creating it is not listed and falls back to TooManyFiles.
FaultCode openExisting(int error) { return resultsOpenFault(OpenStage::OpenExisting, error); }
FaultCode create(int error) { return resultsOpenFault(OpenStage::Create, error); }

// EBADF shows that the results file and the screen share one write table but not its fallback: it
// becomes PathFileAccessError for the file and DeviceIoError for the screen.
TEST(FaultTranslation, SystemErrors) {
  const Case cases[] = {
      // Opening an existing results file.
      {__LINE__, openExisting, ENOTDIR, fault::PathNotFound},
      {__LINE__, openExisting, ELOOP, fault::PathNotFound},
      {__LINE__, openExisting, ENOENT, fault::PathNotFound},
      {__LINE__, openExisting, EACCES, fault::PathFileAccessError},
      {__LINE__, openExisting, EPERM, fault::PathFileAccessError},
      {__LINE__, openExisting, EISDIR, fault::PathFileAccessError},
      {__LINE__, openExisting, EROFS, fault::PermissionDenied},
      {__LINE__, openExisting, EMFILE, fault::TooManyFiles},
      {__LINE__, openExisting, ENFILE, fault::TooManyFiles},
      {__LINE__, openExisting, EIO, fault::TooManyFiles},
      {__LINE__, openExisting, ENXIO, fault::PathFileAccessError},
      {__LINE__, openExisting, EAGAIN, fault::PermissionDenied},
      {__LINE__, openExisting, ETXTBSY, fault::PermissionDenied},
      {__LINE__, openExisting, EINTR, fault::Break},
      // Creating it.
      {__LINE__, create, ENOTDIR, fault::PathNotFound},
      {__LINE__, create, ENOENT, fault::PathNotFound},
      {__LINE__, create, ELOOP, fault::PathNotFound},
      {__LINE__, create, EACCES, fault::PathFileAccessError},
      {__LINE__, create, EPERM, fault::PathFileAccessError},
      {__LINE__, create, EISDIR, fault::PathFileAccessError},
      {__LINE__, create, EROFS, fault::PermissionDenied},
      {__LINE__, create, ENOSPC, fault::TooManyFiles},
      {__LINE__, create, EDQUOT, fault::TooManyFiles},
      {__LINE__, create, EMFILE, fault::TooManyFiles},
      {__LINE__, create, EINTR, fault::Break},
      // Writing it out.
      {__LINE__, resultsWriteFault, 0, fault::DiskFull},
      {__LINE__, resultsWriteFault, ENOSPC, fault::DiskFull},
      {__LINE__, resultsWriteFault, EDQUOT, fault::DiskFull},
      {__LINE__, resultsWriteFault, EFBIG, fault::DiskFull},
      {__LINE__, resultsWriteFault, EROFS, fault::PermissionDenied},
      {__LINE__, resultsWriteFault, EIO, fault::DeviceIoError},
      {__LINE__, resultsWriteFault, ENXIO, fault::DeviceUnavailable},
      {__LINE__, resultsWriteFault, ENODEV, fault::DeviceUnavailable},
      {__LINE__, resultsWriteFault, EBADF, fault::PathFileAccessError},
      {__LINE__, resultsWriteFault, EACCES, fault::PathFileAccessError},
      {__LINE__, resultsWriteFault, EINTR, fault::Break},
      // Writing the screen report to standard output.
      {__LINE__, screenWriteFault, ENOSPC, fault::DiskFull},
      {__LINE__, screenWriteFault, EDQUOT, fault::DiskFull},
      {__LINE__, screenWriteFault, EFBIG, fault::DiskFull},
      {__LINE__, screenWriteFault, EIO, fault::DeviceIoError},
      {__LINE__, screenWriteFault, EBADF, fault::DeviceIoError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(c.translate(c.error), c.expected);
  }
}

// Ok has no row, since printerFault is meant for the other reports. Unavailable and UnitUnknown
// are expected to share one fault.
TEST(FaultTranslation, Printer) {
  const struct {
    PrinterReport report;
    FaultCode expected;
  } cases[] = {
      {PrinterReport::Unavailable, fault::DeviceUnavailable},
      {PrinterReport::NotReady, fault::DeviceTimeout},
      {PrinterReport::OutOfPaper, fault::OutOfPaper},
      {PrinterReport::WriteFault, fault::DeviceFault},
      {PrinterReport::UnitUnknown, fault::DeviceUnavailable},
      {PrinterReport::Other, fault::DeviceIoError},
      {PrinterReport::Break, fault::Break},
  };
  for (const auto& c : cases) {
    // A failure names the report by its enumerator number, so inserting an enumerator shifts the
    // numbers shown.
    SCOPED_TRACE(static_cast<int>(c.report));
    EXPECT_EQ(printerFault(c.report), c.expected);
  }
}

}  // namespace
}  // namespace arcscope
