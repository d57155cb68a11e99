/*
 * Makes a uniquely named directory for one test, gives access to whole files in it as raw bytes,
 * and removes it with the object.
 */
#include "tests/support/scratch_directory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace suite::test {

ScratchDirectory::ScratchDirectory() {
  std::string name = std::filesystem::temp_directory_path() / "suite-XXXXXX";
  // `mkdtemp` replaces the X's within `name`, so the path can be taken from it only afterwards.
  if (mkdtemp(name.data()) == nullptr) {
    throw std::runtime_error{"cannot make " + name};
  }
  path_ = name;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // With an error code, a failed removal is not thrown out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

bool ScratchDirectory::has(std::string_view name) const {
  return std::filesystem::exists(path_ / name);
}

std::string ScratchDirectory::read(std::string_view name) const {
  std::ostringstream bytes;
  bytes << std::ifstream{path_ / name, std::ios::binary}.rdbuf();
  return bytes.str();
}

void ScratchDirectory::write(std::string_view name, std::string_view bytes) const {
  std::ofstream{path_ / name, std::ios::binary} << bytes;
}

}  // namespace suite::test
