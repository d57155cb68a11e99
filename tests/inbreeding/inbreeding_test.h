#pragma once

#include <string>
#include <vector>

#include "inbreeding/program.h"
#include "tests/support/program_test.h"

namespace suite::test {

inline std::string listEntry(std::string_view name, int sireNo = 0, int damNo = 0) {
  return pad(name, 30) + int16(sireNo) + int16(damNo);
}

/// "Dog 1", "Dog 2" and so on, with these sires and dams.
inline std::string dogList(const std::vector<std::pair<int, int>>& parents) {
  std::string bytes;
  for (int number = 1; const auto& [sireNo, damNo] : parents) {
    bytes += listEntry("Dog " + std::to_string(number++), sireNo, damNo);
  }
  return bytes;
}

inline std::string unrelatedDogs(int count) {
  return dogList(std::vector<std::pair<int, int>>(count));
}

/// 3 and 4 are full sibs, and their pup 5 has F = 1/4.
inline std::string fullSibMating() {
  return dogList({{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}});
}

class InbreedingTest : public ProgramTest {
 protected:
  void goToOptions() {
    start(qml::program());
    type("\n");
  }

  /// Chooses Run, with `list` left on the disk by an earlier run.
  void runOn(std::string_view list) {
    files.write("AAAAA", list);
    goToOptions();
    type("c\n");
  }

  /// The same, and on to the graph.
  void graphOf(std::string_view list) {
    runOn(list);
    const int pauses = static_cast<int>(list.size()) / 34 / 18;
    type(repeated("\n", 2 + pauses));
  }
};

}  // namespace suite::test
