// What becomes of a breeder's records when the disk, the printer or the terminal fails.

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>

#include "tests/safety/workloads.h"

namespace suite::test {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;

/// Texts by name. A name that is missing has the empty text.
struct Contents : std::map<std::string, std::string> {
  std::string of(const std::string& name) const { return contains(name) ? at(name) : ""; }
};

class Faults : public WorkloadTest {
 protected:
  /// Every file by its name, and every database once more by its place in the catalogue, which a
  /// rename does not change. Each entry must name a file.
  Contents onDisk() const {
    Contents contents;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator{files.path()}) {
      const std::string name = file.path().lexically_relative(files.path());
      contents[name] = file.is_directory() ? "" : files.read(name);
    }
    const std::string catalogue = contents.of(work.catalogue);
    for (std::size_t place = 0; place < catalogue.size(); place += 30) {
      std::string name = joinRows({catalogue.substr(place, 30)});
      std::ranges::replace(name, '\\', '/');
      EXPECT_TRUE(name.empty() || contents.contains(name)) << "no file for the entry " << name;
      contents["entry at " + std::to_string(place)] = contents.of(name);
    }
    return contents;
  }

  /// What a kill would leave at the start of a session, and after each of its keys.
  std::vector<Contents> goThrough(const std::string& keys) {
    start(work.program);
    std::vector<Contents> states{onDisk()};
    for (const char key : keys) {
      type({&key, 1});
      states.push_back(onDisk());
    }
    EXPECT_EQ(run->exitStatus(), 0) << screen();
    return states;
  }

  /// Calls `check` for each session, with its keys and its states. `startAgain` then starts it
  /// anew, on the files as they were before it.
  void forEachSession(const auto& check) {
    for (const std::string& keys : work.sessions) {
      replace(saved, files);
      check(keys, goThrough(keys));
      startAgain();
      type(keys);
    }
  }

  void startAgain() {
    run.reset();
    replace(files, saved);
    calls = {};
    start(work.program);
  }

 private:
  static void replace(const ScratchDirectory& directory, const ScratchDirectory& with) {
    fs::remove_all(directory.path());
    fs::copy(with.path(), directory.path(), fs::copy_options::recursive);
  }

  ScratchDirectory saved;
};

/// Each file is as it was before the step or as the step would have left it, and none is stray.
void expectBeforeOrAfter(const Contents& found, const Contents& before, const Contents& after) {
  for (const auto& [name, bytes] : before) {
    EXPECT_THAT(found.of(name), AnyOf(bytes, after.of(name))) << name;
  }
  for (const auto& [name, bytes] : found) {
    if (!before.contains(name)) {
      EXPECT_TRUE(after.contains(name)) << name;
    }
  }
}

TEST_P(Faults, EachFileOperationThatFailsIsReportedAndLosesNothing) {
  const std::pair<int, const char*> errors[] = {
      {ENOSPC, "Disk full"}, {EIO, "Device I/O error"}, {EACCES, "Permission denied"}};
  forEachSession([&](const std::string& keys, const std::vector<Contents>& states) {
    for (int call = 1; !HasFailure(); ++call) {
      for (const auto& [error, message] : errors) {
        SCOPED_TRACE("call " + std::to_string(call) + " of " + ::testing::PrintToString(keys));
        startAgain();
        calls.failCall(call, error);
        std::size_t typed = 0;
        while (typed < keys.size() && !calls.failed()) {
          run->type(keys.substr(typed++, 1));
        }
        if (!calls.failed()) {
          return;
        }
        expectFatalError(message, work.name);
        expectBeforeOrAfter(onDisk(), states[typed - 1], states[typed]);
      }
    }
  });
  for (const DataFile& file : work.files) {
    EXPECT_EQ(std::ssize(files.read(file.name)), file.records * file.recordLength) << file.name;
  }
}

TEST_P(Faults, ATerminalThatClosesAtAnyPromptLeavesTheFilesAsTheyStand) {
  forEachSession([&](const std::string& keys, const std::vector<Contents>& states) {
    for (std::size_t typed = 0; typed < keys.size(); ++typed) {
      startAgain();
      type(keys.substr(0, typed));
      run.reset();
      ASSERT_EQ(onDisk(), states[typed]) << "after " << keys.substr(0, typed);
    }
  });
}

TEST_P(Faults, APrinterThatIsMissingFullOrUnreadEndsThePrintoutWithAReport) {
  const auto expectPrintoutToFail = [&](std::string_view message) {
    start(work.program);
    type(work.toMenu + work.toPrint);
    EXPECT_THAT(transcript(), Not(HasSubstr("Printing complete")));
    expectFatalError(message, work.name);
    fs::remove(files / "LPT1");
  };
  doAllSessions();
  fs::create_symlink("unplugged", files / "LPT1");
  expectPrintoutToFail("Device fault");
  fs::create_symlink("/dev/full", files / "LPT1");
  expectPrintoutToFail("Out of paper");
  mkfifo((files / "LPT1").c_str(), 0600);
  expectPrintoutToFail("Device timeout");
}

TEST_P(Faults, ASecondRunCannotOpenTheRecordsThatTheFirstIsUsing) {
  doAllSessions();
  const std::string keys = work.toMenu + work.toPrint;
  const std::string allButTheLast = keys.substr(0, keys.size() - 1);
  ScriptedRun first{work.program, calls, files.path()};
  first.type(allButTheLast);
  start(work.program);
  type(allButTheLast);
  expectFatalError("File already open", work.name);

  first.type(keys.substr(keys.size() - 1));
  EXPECT_FALSE(printed().empty());
}

INSTANTIATE_TEST_SUITE_P(Each, Faults, ::testing::ValuesIn(workloads()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace suite::test
