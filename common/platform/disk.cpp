/*
 * Finds the host file behind a name and opens, reads, writes, renames or removes it, with failures
 * thrown as `FatalError`. `Disk` resolves the names, and `File` does the reading and writing under
 * the lock and size that its constructor takes. `File` keeps that size itself from then on, and
 * its reads and writes depend on it. A write counts only once it is synced, and a failed one is
 * rolled back as far as the disk allows.
 */
#include "common/platform/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <tuple>
#include <utility>

#include "common/platform/fatal_error.h"

namespace suite {
namespace {

constexpr std::pair<int, Error> errorsByErrno[] = {
    {ENOENT, Error::PathNotFound},      {ENOTDIR, Error::PathNotFound},
    {EACCES, Error::PermissionDenied},  {EPERM, Error::PermissionDenied},
    {EROFS, Error::PermissionDenied},   {ENOSPC, Error::DiskFull},
    {EDQUOT, Error::DiskFull},          {EFBIG, Error::DiskFull},
    {EMFILE, Error::TooManyFiles},      {ENFILE, Error::TooManyFiles},
    {ENAMETOOLONG, Error::BadFileName}, {EILSEQ, Error::BadFileName},
    {EINVAL, Error::BadFileName},       {EEXIST, Error::FileAlreadyExists},
    {EXDEV, Error::RenameAcrossDisks},  {EIO, Error::DeviceIoError},
    {ENODEV, Error::DeviceUnavailable}, {ENOMEM, Error::OutOfMemory},
};

/// The error of the system call that has just failed.
Error lastError() {
  // Reads `errno`, so it must be called before any other system call can change it.
  for (const auto& [number, error] : errorsByErrno) {
    if (number == errno) {
      return error;
    }
  }
  return Error::AccessError;
}

void requireExisting(const HostPath& path) {
  if (!path.exists()) {
    throw FatalError{Error::FileNotFound};
  }
}

}  // namespace

File::File(SystemCalls& calls, const HostPath& path, int flags)
    : calls_(&calls), descriptor_(calls.open(path.full(), flags)) {
  if (!descriptor_.isOpen()) {
    throw FatalError{lastError()};
  }
  // The lock comes before the size is taken: until then another run may still be appending.
  if ((flags & O_ACCMODE) == O_RDWR && flock(descriptor_.number(), LOCK_EX | LOCK_NB) != 0) {
    // `LOCK_NB` makes a second opener fail at once instead of waiting. Files opened only for
    // reading take no lock.
    throw FatalError{errno == EWOULDBLOCK ? Error::FileAlreadyOpen : lastError()};
  }
  struct stat status = {};
  if (fstat(descriptor_.number(), &status) != 0 || !S_ISREG(status.st_mode)) {
    throw FatalError{Error::AccessError};
  }
  // `read` and `write` go by this number and do not ask the system again.
  size_ = status.st_size;
}

void File::read(std::int64_t offset, std::span<char> bytes) const {
  // What lies past the end reads as NULs: 64 bytes at offset 80 of a 100-byte file are 20 from the
  // disk and 44 NULs. A count of 0 before the known end means that the file has become shorter,
  // which is an error.
  while (!bytes.empty() && offset < size_) {
    const std::int64_t count = calls_->read(descriptor_.number(), bytes, offset);
    if (count <= 0) {
      throw FatalError{count == 0 ? Error::DeviceIoError : lastError()};
    }
    bytes = bytes.subspan(static_cast<std::size_t>(count));
    offset += count;
  }
  std::ranges::fill(bytes, '\0');
}

void File::write(std::int64_t offset, std::string_view bytes) {
  const std::int64_t length = std::ssize(bytes);
  // Keeps the old bytes that the write will cover. With 100 bytes in the file, 64 bytes at offset
  // 80 cover 20 of them; an append at 100 covers none.
  std::string before(std::clamp<std::int64_t>(size_ - offset, 0, length), '\0');
  read(offset, before);
  if (!store(offset, bytes)) {
    // Saved first, because undoing the write makes system calls that can change `errno`.
    const Error error = lastError();
    // Cuts off what was appended, after which the old bytes go back over the rest. `size_` has not
    // changed yet, so it still gives the old length.
    std::ignore = ftruncate(descriptor_.number(), size_);
    store(offset, before);
    throw FatalError{error};
  }
  size_ = std::max(size_, offset + length);
}

bool File::store(std::int64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::int64_t count = calls_->write(descriptor_.number(), bytes, offset);
    if (count < 0) {
      return false;
    }
    // The system may take only part of the bytes, and the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(count));
    offset += count;
  }
  return calls_->sync(descriptor_.number()) == 0;
}

File Disk::open(std::string_view name) {
  const HostPath path = find(name);
  if (path.exists()) {
    // Without O_CREAT, so that a link to a drive that is unplugged does not pass for a new file.
    return File{calls_, path, O_RDWR};
  }
  File file{calls_, path, O_RDWR | O_CREAT};
  // The new name is an entry in the directory, which syncing the file itself need not save.
  syncDirectory(path);
  return file;
}

std::string Disk::readAll(std::string_view name) {
  const HostPath path = find(name);
  requireExisting(path);
  const File file{calls_, path, O_RDONLY};
  std::string bytes(file.size(), '\0');
  file.read(0, bytes);
  return bytes;
}

bool Disk::isSameFile(std::string_view name, std::string_view other) const {
  // Outside the `try`, so that an error in this name reaches the caller. An `other` that cannot be
  // resolved merely counts as a different file.
  const HostPath path = find(name);
  try {
    return path.isSameFileAs(findHostPath(home_, other));
  } catch (const FatalError&) {
    return false;
  }
}

void Disk::rename(std::string_view from, std::string_view to) {
  const HostPath source = find(from);
  const HostPath target = find(to);
  requireExisting(source);
  // Holds the lock until the end, so a file that is open for writing elsewhere is not renamed.
  const File held{calls_, source, O_RDWR};
  // The system's rename replaces silently. Claiming the name first leaves it only our own empty
  // file to replace.
  if (!Descriptor{calls_.open(target.full(), O_WRONLY | O_CREAT | O_EXCL)}.isOpen()) {
    throw FatalError{lastError()};
  }
  if (calls_.rename(source.full(), target.full()) != 0) {
    // Saved before `remove`, which takes away the empty file that claimed the name and may change
    // `errno`.
    const Error error = lastError();
    calls_.remove(target.full());
    throw FatalError{error};
  }
  syncDirectory(target);
  syncDirectory(source);
}

void Disk::makeDirectory(std::string_view name) {
  const HostPath path = find(name);
  if (calls_.makeDirectory(path.full()) != 0) {
    // A name that is already taken is reported as `AccessError` here, not as the table has it.
    throw FatalError{errno == EEXIST ? Error::AccessError : lastError()};
  }
  syncDirectory(path);
}

void Disk::remove(std::string_view name) {
  const HostPath path = find(name);
  if (!path.exists()) {
    // Removing a file that is not there is no error.
    return;
  }
  // Opened only for its lock: a file that another run holds is refused, not removed.
  const File held{calls_, path, O_RDWR};
  if (calls_.remove(path.full()) != 0) {
    throw FatalError{lastError()};
  }
}

HostPath Disk::find(std::string_view name) const {
  HostPath path = findHostPath(home_, name);
  // A name that means the printer is no disk file, so each method that resolves its name here
  // refuses it.
  if (path.namesPrinter()) {
    throw FatalError{Error::AccessError};
  }
  return path;
}

void Disk::syncDirectory(const HostPath& path) {
  // Some file systems cannot sync a directory, and the change itself has been made: no error.
  const Descriptor directory{::open((path.directory + '/').c_str(), O_RDONLY | O_CLOEXEC)};
  if (directory.isOpen()) {
    fsync(directory.number());
  }
}

}  // namespace suite
