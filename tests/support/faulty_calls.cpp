/*
 * Counts file calls on their way to the real ones and makes the chosen one return -1 with `errno`
 * set. A sync goes no further than this class: it only takes the descriptor out of the set that
 * `write` puts it in.
 */
#include "tests/support/faulty_calls.h"

#include <cerrno>

namespace suite::test {

void FaultyCalls::failCall(int number, int error) {
  callsUntilFailure_ = number;
  error_ = error;
  failed_.reset();
}

int FaultyCalls::open(const std::string& path, int flags) {
  return fails(Call::Open) ? -1 : SystemCalls::open(path, flags);
}

std::int64_t FaultyCalls::read(int descriptor, std::span<char> bytes, std::int64_t offset) {
  return fails(Call::Read) ? -1 : SystemCalls::read(descriptor, bytes, offset);
}

std::int64_t FaultyCalls::write(int descriptor, std::string_view bytes, std::int64_t offset) {
  unsynced_.insert(descriptor);
  // Looks at the counter before `fails` lowers it: 1 means that this very write is to fail.
  if (callsUntilFailure_ == 1) {
    SystemCalls::write(descriptor, bytes.substr(0, bytes.size() / 2), offset);
  }
  return fails(Call::Write) ? -1 : SystemCalls::write(descriptor, bytes, offset);
}

int FaultyCalls::sync(int descriptor) {
  if (fails(Call::Sync)) {
    return -1;
  }
  unsynced_.erase(descriptor);
  return 0;
}

int FaultyCalls::rename(const std::string& from, const std::string& to) {
  return fails(Call::Rename) ? -1 : SystemCalls::rename(from, to);
}

int FaultyCalls::makeDirectory(const std::string& path) {
  return fails(Call::MakeDirectory) ? -1 : SystemCalls::makeDirectory(path);
}

int FaultyCalls::remove(const std::string& path) {
  return fails(Call::Remove) ? -1 : SystemCalls::remove(path);
}

bool FaultyCalls::fails(Call call) {
  // At 0 nothing is due, so one `failCall` causes one failure: with 3, two calls pass, the third
  // fails and the counter rests at 0.
  if (callsUntilFailure_ == 0 || --callsUntilFailure_ > 0) {
    return false;
  }
  failed_ = call;
  errno = error_;
  return true;
}

}  // namespace suite::test
