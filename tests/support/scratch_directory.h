#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace suite::test {

/// A temporary directory that goes, with all that is in it, when the test ends.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  bool has(std::string_view name) const;
  /// Empty for a missing file.
  std::string read(std::string_view name) const;
  void write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace suite::test
