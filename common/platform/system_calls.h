#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace suite {

/// The calls on which the safety of a breeder's records depends. Each returns -1 and sets errno
/// when it fails; the tests override them to make each one fail in turn.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  virtual int open(const std::string& path, int flags);
  virtual std::int64_t read(int descriptor, std::span<char> bytes, std::int64_t offset);
  virtual std::int64_t write(int descriptor, std::string_view bytes, std::int64_t offset);
  virtual int sync(int descriptor);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int makeDirectory(const std::string& path);
  virtual int remove(const std::string& path);
};

}  // namespace suite
