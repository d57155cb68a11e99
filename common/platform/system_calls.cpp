/*
 * Hands each call on to the system with its result and errno untouched, so that interrupted and
 * partial transfers are left for the caller to deal with.
 */
#include "common/platform/system_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace suite {

int SystemCalls::open(const std::string& path, int flags) {
  // A pipe or a serial line under the name must not make the open wait.
  return ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
}

// The offset comes with the call, so no seek is needed first. Fewer bytes than asked for may come
// back, and 0 at the end of the file.
std::int64_t SystemCalls::read(int descriptor, std::span<char> bytes, std::int64_t offset) {
  return pread(descriptor, bytes.data(), bytes.size(), offset);
}

std::int64_t SystemCalls::write(int descriptor, std::string_view bytes, std::int64_t offset) {
  return pwrite(descriptor, bytes.data(), bytes.size(), offset);
}

int SystemCalls::sync(int descriptor) {
  return fsync(descriptor);
}

int SystemCalls::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str());
}

int SystemCalls::makeDirectory(const std::string& path) {
  // The process's umask takes bits away from this mode.
  return mkdir(path.c_str(), 0777);
}

int SystemCalls::remove(const std::string& path) {
  return unlink(path.c_str());
}

}  // namespace suite
