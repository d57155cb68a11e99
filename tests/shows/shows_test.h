#pragma once

#include <map>
#include <string>

#include "shows/program.h"
#include "tests/support/program_test.h"

namespace suite::test {

class ShowsTest : public ProgramTest {
 protected:
  /// Starts the program with an animal for each of `names` and goes to OPTIONS.
  void open(const Lines& names) {
    std::string animals;
    for (const std::string& name : names) {
      animals += animal(name);
    }
    files.write("plqlist.dat", animals);
    start(plq::program());
    type("\n");
  }

  static std::string animal(std::string_view name) {
    return pad(name, 30) + "01/02/2020" + "Female" + pad("Blue", 12) + pad("16a", 12);
  }

  /// A stored page on which only `lines`, by their numbers, were ever typed.
  static std::string page(const std::map<int, std::string>& lines) {
    std::string bytes = nuls(2926);
    for (const auto& [number, text] : lines) {
      bytes.replace((number - 1) * 77, 77, pad(text, 77));
    }
    return bytes;
  }
};

}  // namespace suite::test
