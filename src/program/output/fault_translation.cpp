#include "program/output/fault_translation.h"

#include <cerrno>
#include <span>

namespace arcscope {
namespace {

struct ErrnoFault {
  int error;
  FaultCode code;
};

// Opening the existing results file. A missing file is normally not a fault
// (the caller then creates it); asked anyway, it reads as a missing path.
// EACCES covers a link the protected-symlinks rule refuses and a block
// device; ENXIO a FIFO without a reader. A lease or a running program's
// text is another program holding the file. EINTR is a break.
constexpr ErrnoFault kOpenExisting[] = {
    {ENOENT, fault::PathNotFound},       {ENOTDIR, fault::PathNotFound},
    {ELOOP, fault::PathNotFound},        {EACCES, fault::PathFileAccessError},
    {EPERM, fault::PathFileAccessError}, {EISDIR, fault::PathFileAccessError},
    {ENXIO, fault::PathFileAccessError}, {ENODEV, fault::PathFileAccessError},
    {EROFS, fault::PermissionDenied},    {EAGAIN, fault::PermissionDenied},
    {ETXTBSY, fault::PermissionDenied},  {EMFILE, fault::TooManyFiles},
    {ENFILE, fault::TooManyFiles},       {EINTR, fault::Break},
};

// Creating it. A directory without room for a new entry is "Too many files",
// as is every refusal not listed.
constexpr ErrnoFault kCreate[] = {
    {ENOTDIR, fault::PathNotFound},
    {ENOENT, fault::PathNotFound},
    {ELOOP, fault::PathNotFound},
    {EACCES, fault::PathFileAccessError},
    {EPERM, fault::PathFileAccessError},
    {EISDIR, fault::PathFileAccessError},
    {ENXIO, fault::PathFileAccessError},
    {EROFS, fault::PermissionDenied},
    {ENOSPC, fault::TooManyFiles},
    {EDQUOT, fault::TooManyFiles},
    {EINTR, fault::Break},
};

// Writing its buffer out, or closing it. Error 0 stands for a write that
// took fewer bytes than given; EINTR for a write that a break interrupted.
constexpr ErrnoFault kWrite[] = {
    {0, fault::DiskFull},
    {ENOSPC, fault::DiskFull},
    {EDQUOT, fault::DiskFull},
    {EFBIG, fault::DiskFull},
    {EROFS, fault::PermissionDenied},
    {EIO, fault::DeviceIoError},
    {ENXIO, fault::DeviceUnavailable},
    {ENODEV, fault::DeviceUnavailable},
    {EINTR, fault::Break},
};

struct PrinterFault {
  PrinterReport report;
  FaultCode code;
};

constexpr PrinterFault kPrinter[] = {
    {PrinterReport::Ok, fault::None},
    {PrinterReport::Unavailable, fault::DeviceUnavailable},
    {PrinterReport::NotReady, fault::DeviceTimeout},
    {PrinterReport::OutOfPaper, fault::OutOfPaper},
    {PrinterReport::WriteFault, fault::DeviceFault},
    {PrinterReport::UnitUnknown, fault::DeviceUnavailable},
    {PrinterReport::Other, fault::DeviceIoError},
    {PrinterReport::Break, fault::Break},
};

FaultCode lookUp(std::span<const ErrnoFault> table, int error, FaultCode otherwise) {
  for (const ErrnoFault& row : table) {
    if (row.error == error) return row.code;
  }
  return otherwise;
}

}  // namespace

FaultCode resultsOpenFault(OpenStage stage, int error) {
  return stage == OpenStage::OpenExisting ? lookUp(kOpenExisting, error, fault::TooManyFiles)
                                          : lookUp(kCreate, error, fault::TooManyFiles);
}

FaultCode resultsLockFault() { return fault::PermissionDenied; }

FaultCode resultsWriteFault(int error) { return lookUp(kWrite, error, fault::PathFileAccessError); }

FaultCode screenWriteFault(int error) { return lookUp(kWrite, error, fault::DeviceIoError); }

FaultCode printerFault(PrinterReport report) {
  for (const PrinterFault& row : kPrinter) {
    if (row.report == report) return row.code;
  }
  return fault::DeviceIoError;
}

}  // namespace arcscope
