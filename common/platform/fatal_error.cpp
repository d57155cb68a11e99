/*
 * Turns a fatal error into the two texts of its report: a message found by searching one table for
 * the error, and an address worked out from the source location stored in the exception. Neither
 * method changes the object, so they can be called in any order.
 */
#include "common/platform/fatal_error.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <utility>

namespace suite {
namespace {

constexpr std::pair<Error, const char*> messages[] = {
    {Error::IllegalFunctionCall, "Illegal function call"},
    {Error::Overflow, "Overflow"},
    {Error::OutOfMemory, "Out of memory"},
    {Error::SubscriptOutOfRange, "Subscript out of range"},
    {Error::DivisionByZero, "Division by zero"},
    {Error::OutOfStringSpace, "Out of string space"},
    {Error::DeviceTimeout, "Device timeout"},
    {Error::DeviceFault, "Device fault"},
    {Error::OutOfPaper, "Out of paper"},
    {Error::BadFileNameOrNumber, "Bad file name or number"},
    {Error::FileNotFound, "File not found"},
    {Error::FileAlreadyOpen, "File already open"},
    {Error::DeviceIoError, "Device I/O error"},
    {Error::FileAlreadyExists, "File already exists"},
    {Error::DiskFull, "Disk full"},
    {Error::InputPastEnd, "Input past end of file"},
    {Error::BadRecordNumber, "Bad record number"},
    {Error::BadFileName, "Bad file name"},
    {Error::TooManyFiles, "Too many files"},
    {Error::DeviceUnavailable, "Device unavailable"},
    {Error::PermissionDenied, "Permission denied"},
    {Error::DiskNotReady, "Disk not ready"},
    {Error::DiskMediaError, "Disk-media error"},
    {Error::RenameAcrossDisks, "Rename across disks"},
    {Error::AccessError, "Path/File access error"},
    {Error::PathNotFound, "Path not found"},
};

}  // namespace

const char* FatalError::what() const noexcept {
  // The table has a row for each Error value, so the fallback serves only a value added without
  // one.
  for (const auto& [error, message] : messages) {
    if (error == error_) {
      return message;
    }
  }
  return "Unprintable error";
}

std::string FatalError::address() const {
  const std::string_view path = where_.file_name();
  std::uint16_t checksum = 0;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  for (const char character : path.substr(path.rfind('/') + 1)) {
    // The cast keeps the low 16 bits, so four digits suffice: "ab" gives 97 * 31 + 98 = 3105,
    // printed as 0C21.
    checksum = static_cast<std::uint16_t>(checksum * 31 + character);
  }
  char text[sizeof "FFFF:LLLL"];
  // The mask holds the line to four digits, which the buffer is sized for.
  std::snprintf(text, sizeof text, "%04X:%04X", checksum, where_.line() & 0xFFFFU);
  return text;
}

}  // namespace suite
