#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/program_test.h"

namespace suite::test {

struct DataFile {
  std::string name;
  int recordLength;
  /// How many records all the sessions leave in it.
  int records;
};

/// What a breeder does with one program, as far as its files are concerned.
struct Workload {
  std::string name;
  Program program;
  /// The keys of one run after another, from an empty directory. Together they take every path of
  /// the program that writes.
  std::vector<std::string> sessions;
  /// Empty if the program has none.
  std::string catalogue;
  std::vector<DataFile> files;
  /// After the sessions: from the start to the main menu, and from there to a printout, which the
  /// last key sets off.
  std::string toMenu;
  std::string toPrint;
};

inline void PrintTo(const Workload& workload, std::ostream* out) {
  *out << workload.name;
}

/// One for each of the seven programs that keep records.
std::vector<Workload> workloads();

class WorkloadTest : public ProgramTest, public ::testing::WithParamInterface<Workload> {
 protected:
  void doAllSessions() {
    for (const std::string& keys : work.sessions) {
      start(work.program);
      type(keys);
    }
  }

  const Workload& work = GetParam();
};

/// The one data file that is emptied and deleted on purpose.
inline constexpr std::string_view workingList = "AAAAA";

}  // namespace suite::test
