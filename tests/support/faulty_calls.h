#pragma once

#include <optional>
#include <set>

#include "common/platform/system_calls.h"

namespace suite::test {

/// The real file system, but for one call that can be made to fail. It also knows which writes
/// have not been synced, and spares the tests the time of really syncing them.
class FaultyCalls final : public SystemCalls {
 public:
  enum class Call { Open, Read, Write, Sync, Rename, MakeDirectory, Remove };

  /// Call `number`, counted from 1 from now on, fails with `error`. A write stores half its bytes
  /// first, as it may on a disk that fills up.
  void failCall(int number, int error);

  /// The call that was made to fail, once it has.
  std::optional<Call> failed() const { return failed_; }

  bool hasUnsyncedWrites() const { return !unsynced_.empty(); }

  int open(const std::string& path, int flags) override;
  std::int64_t read(int descriptor, std::span<char> bytes, std::int64_t offset) override;
  std::int64_t write(int descriptor, std::string_view bytes, std::int64_t offset) override;
  int sync(int descriptor) override;
  int rename(const std::string& from, const std::string& to) override;
  int makeDirectory(const std::string& path) override;
  int remove(const std::string& path) override;

 private:
  bool fails(Call call);

  int callsUntilFailure_ = 0;
  int error_ = 0;
  std::optional<Call> failed_;
  std::set<int> unsynced_;
};

}  // namespace suite::test
