#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/platform/descriptor.h"
#include "common/platform/host_path.h"
#include "common/platform/system_calls.h"

namespace suite {

/// An open data file. Nobody else, in this run or another, can open it until it is destroyed.
class File {
 public:
  std::int64_t size() const { return size_; }

  /// Fills `bytes` from `offset` on, with zeros for what lies beyond the end.
  void read(std::int64_t offset, std::span<char> bytes) const;

  /// Returns once `bytes` are on the disk. A write that fails leaves the file as it was.
  void write(std::int64_t offset, std::string_view bytes);

 private:
  friend class Disk;
  File(SystemCalls& calls, const HostPath& path, int flags);

  bool store(std::int64_t offset, std::string_view bytes);

  SystemCalls* calls_;
  Descriptor descriptor_;
  std::int64_t size_ = 0;
};

/// The user's files, under the names that `findHostPath` takes. Every failure is a `FatalError`.
class Disk {
 public:
  /// `home` stands for the current directory.
  Disk(SystemCalls& calls, std::string home) : calls_(calls), home_(std::move(home)) {}

  /// Opens a data file for this run alone. One that is missing is created empty.
  File open(std::string_view name);

  /// The whole of a file that must exist and is only read.
  std::string readAll(std::string_view name);

  bool hasFile(std::string_view name) const { return find(name).isFile(); }

  /// Whether `name` leads to the file that `other` does, by any spelling or link. The file need not
  /// exist yet. `other` may be any text, such as a damaged catalogue entry.
  bool isSameFile(std::string_view name, std::string_view other) const;

  /// Never replaces a file, and never moves one that is open.
  void rename(std::string_view from, std::string_view to);

  void makeDirectory(std::string_view name);

  /// Deletes a data file that is not open. A missing one is no error.
  void remove(std::string_view name);

 private:
  HostPath find(std::string_view name) const;
  void syncDirectory(const HostPath& path);

  SystemCalls& calls_;
  std::string home_;
};

}  // namespace suite
