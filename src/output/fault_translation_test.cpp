/*
 * Pins which fault a system error or a printer report becomes, with a table of cases for most of
 * the translation functions. The same error can give different faults at different stages: ENOSPC
 * is TooManyFiles on creating and DiskFull on writing, so a change for one stage should leave the
 * others' tables alone.
 */
#include "output/fault_translation.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace arcscope {
namespace {

// `line` holds the __LINE__ of the table row. The expectation sits in a loop, so without it a
// failure would not tell which row was wrong.
struct Case {
  int line;
  int error;
  FaultCode expected;
};

// EACCES and EPERM give PathFileAccessError, while PermissionDenied is for EROFS, EAGAIN and
// ETXTBSY. EIO shares TooManyFiles with the exhausted descriptors, and an interrupted open counts
// as Break.
TEST(FaultTranslation, OpenExisting) {
  const Case cases[] = {
      {__LINE__, ENOTDIR, fault::PathNotFound},      {__LINE__, ELOOP, fault::PathNotFound},
      {__LINE__, ENOENT, fault::PathNotFound},       {__LINE__, EACCES, fault::PathFileAccessError},
      {__LINE__, EPERM, fault::PathFileAccessError}, {__LINE__, EISDIR, fault::PathFileAccessError},
      {__LINE__, EROFS, fault::PermissionDenied},    {__LINE__, EMFILE, fault::TooManyFiles},
      {__LINE__, ENFILE, fault::TooManyFiles},       {__LINE__, EIO, fault::TooManyFiles},
      {__LINE__, ENXIO, fault::PathFileAccessError}, {__LINE__, EAGAIN, fault::PermissionDenied},
      {__LINE__, ETXTBSY, fault::PermissionDenied},  {__LINE__, EINTR, fault::Break},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(resultsOpenFault(OpenStage::OpenExisting, c.error), c.expected);
  }
}

// A full disk or quota shares TooManyFiles with EMFILE here; DiskFull belongs to the write tests
// below.
TEST(FaultTranslation, Create) {
  const Case cases[] = {
      {__LINE__, ENOTDIR, fault::PathNotFound},
      {__LINE__, ENOENT, fault::PathNotFound},
      {__LINE__, ELOOP, fault::PathNotFound},
      {__LINE__, EACCES, fault::PathFileAccessError},
      {__LINE__, EPERM, fault::PathFileAccessError},
      {__LINE__, EISDIR, fault::PathFileAccessError},
      {__LINE__, EROFS, fault::PermissionDenied},
      {__LINE__, ENOSPC, fault::TooManyFiles},
      {__LINE__, EDQUOT, fault::TooManyFiles},
      {__LINE__, EMFILE, fault::TooManyFiles},
      {__LINE__, EINTR, fault::Break},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(resultsOpenFault(OpenStage::Create, c.error), c.expected);
  }
}

// The function takes no errno: a lock held elsewhere has one outcome, the same fault that opening
// an existing file gives for EAGAIN.
TEST(FaultTranslation, LockHeldElsewhere) {
  EXPECT_EQ(resultsLockFault(), fault::PermissionDenied);
}

// Error 0, a failure without an errno, counts as a full disk, as does EFBIG. ENXIO is
// DeviceUnavailable here but PathFileAccessError when an existing file is opened.
TEST(FaultTranslation, WriteOut) {
  const Case cases[] = {
      {__LINE__, 0, fault::DiskFull},
      {__LINE__, ENOSPC, fault::DiskFull},
      {__LINE__, EDQUOT, fault::DiskFull},
      {__LINE__, EFBIG, fault::DiskFull},
      {__LINE__, EROFS, fault::PermissionDenied},
      {__LINE__, EIO, fault::DeviceIoError},
      {__LINE__, ENXIO, fault::DeviceUnavailable},
      {__LINE__, ENODEV, fault::DeviceUnavailable},
      {__LINE__, EBADF, fault::PathFileAccessError},
      {__LINE__, EACCES, fault::PathFileAccessError},
      {__LINE__, EINTR, fault::Break},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(resultsWriteFault(c.error), c.expected);
  }
}

// EBADF is a DeviceIoError on standard output, though writing the results file gives
// PathFileAccessError for it.
TEST(FaultTranslation, StandardOutput) {
  const Case cases[] = {
      {__LINE__, ENOSPC, fault::DiskFull},     {__LINE__, EDQUOT, fault::DiskFull},
      {__LINE__, EFBIG, fault::DiskFull},      {__LINE__, EIO, fault::DeviceIoError},
      {__LINE__, EBADF, fault::DeviceIoError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(screenWriteFault(c.error), c.expected);
  }
}

// Unavailable and UnitUnknown share one fault, so the fault alone does not tell these reports
// apart.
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
    SCOPED_TRACE(static_cast<int>(c.report));
    EXPECT_EQ(printerFault(c.report), c.expected);
  }
}

}  // namespace
}  // namespace arcscope
