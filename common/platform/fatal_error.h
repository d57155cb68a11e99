#pragma once

#include <exception>
#include <source_location>
#include <string>

namespace suite {

/// Everything that ends a program with the fatal error report.
enum class Error {
  IllegalFunctionCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  DivisionByZero = 11,
  OutOfStringSpace = 14,
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  BadFileNameOrNumber = 52,
  FileNotFound = 53,
  FileAlreadyOpen = 55,
  DeviceIoError = 57,
  FileAlreadyExists = 58,
  DiskFull = 61,
  InputPastEnd = 62,
  BadRecordNumber = 63,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  DiskNotReady = 71,
  DiskMediaError = 72,
  RenameAcrossDisks = 74,
  AccessError = 75,
  PathNotFound = 76,
};

/// No program recovers from an error: this is caught once, by the code that starts them all.
class FatalError : public std::exception {
 public:
  explicit FatalError(Error error, std::source_location where = std::source_location::current())
      : error_(error), where_(where) {}

  Error error() const { return error_; }

  /// The message of the report.
  const char* what() const noexcept override;

  /// "FFFF:LLLL" in hexadecimal: a checksum of the throwing source file's name, and the line.
  std::string address() const;

 private:
  Error error_;
  std::source_location where_;
};

}  // namespace suite
