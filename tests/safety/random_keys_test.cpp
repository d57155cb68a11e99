// Random keys against every program. The seeds are fixed; for a long run with fresh ones:
//
//   build/checked/tests/safety_tests --gtest_filter='*Random*' --gtest_shuffle --gtest_repeat=50

#include <sys/stat.h>

#include <map>
#include <random>

#include "common/platform/code_page.h"
#include "common/platform/signals.h"
#include "common/records/text.h"
#include "reader/program.h"
#include "tests/safety/workloads.h"

namespace suite::test {
namespace {

namespace fs = std::filesystem;

constexpr int runsPerTest = 200;
constexpr int mostKeysPerRun = 1'000;

template <class Choices>
auto oneOf(std::mt19937& random, const Choices& choices) {
  return choices[random() % std::size(choices)];
}

std::string someNumber(std::mt19937& random) {
  static const Lines odd{"0",     "-1",    "2.5",    ".4",   "1.5",  "30.6", "31", "200", "201",
                         "32767", "32768", "-32769", "1e-9", "1e30", "1e99", "-",  "."};
  const auto small = [&](int highest) { return std::to_string(1 + random() % highest); };
  return oneOf(random, Lines{small(2), small(2), small(9), small(70), oneOf(random, odd)}) + "\n";
}

/// Never a path separator, which could lead out of the test's directory.
std::string anyKeys(std::mt19937& random) {
  static const Lines oddities{esc,
                              shiftEsc,
                              up,
                              down,
                              down,
                              pageUp,
                              pageDown,
                              home,
                              end,
                              "\b",
                              "\b\b\b",
                              ",",
                              " ",
                              "é",
                              "\t",
                              "Male",
                              "Rex",
                              "Pip",
                              repeated("x", 77),
                              repeated("x", 260)};
  const std::string letter(1, oneOf(random, std::string_view{"aabccdefghilmnnoopprrsstvyyyYN"}));
  return oneOf(random, Lines{"\n", "\n\n", "\n\n\n\n", letter, letter, letter + "\n",
                             someNumber(random), oneOf(random, oddities)});
}

/// Often what the screen asks for: blind keys alone would seldom get past a bar's first item.
std::string likelyKeys(std::mt19937& random, const Frame& frame, std::string_view prompt) {
  const auto startsBar = [](const auto& row) { return row[22].glyph == glyph(U'╒'); };
  if (random() % 4 != 0) {
    if (std::ranges::any_of(frame.rows, startsBar)) {
      return repeated(down, static_cast<int>(random() % 10)) + "\n";
    }
    if (containsIgnoringCase(prompt, "no.") || containsIgnoringCase(prompt, "record") ||
        containsIgnoringCase(prompt, "number")) {
      return someNumber(random);
    }
  }
  return anyKeys(random);
}

/// Types `opening`, goes on at random, and at last closes the terminal.
class RandomUser final : public Terminal {
 public:
  RandomUser(std::mt19937& random, std::string_view opening) : random_(random) {
    keys_.feed(opening);
  }

  Key waitForKey(const Frame& frame) override {
    if (keysTyped == mostKeysPerRun) {
      throw Hangup{0};
    }
    std::optional<Key> key;
    while (!(key = keys_.take())) {
      keys_.feed(likelyKeys(random_, frame, line_));
    }
    ++keysTyped;
    return *key;
  }

  void show(const Frame&) override {}
  void discardKeys() override {}
  bool isRedirected() const override { return true; }
  void transcribe(std::string_view text) override { line_ += text; }
  void transcribeLineEnd() override { lastLine = std::exchange(line_, {}); }

  int keysTyped = 0;
  std::string lastLine;

 private:
  std::mt19937& random_;
  KeyDecoder keys_;
  std::string line_;
};

class RandomKeys : public WorkloadTest {
 protected:
  /// The records of the sessions, each many times over, so that lists have several pages.
  void makeSoundFiles() {
    doAllSessions();
    for (const DataFile& file : work.files) {
      files.write(file.name, repeated(files.read(file.name), 31));
    }
    if (work.sessions.empty()) {
      files.write(work.files[0].name, repeated("A line of the manual\r\n", 120));
    }
  }

  /// Random records behind the sound ones, and the last cut short. Where a record has links, they
  /// are its last four bytes: these loop, or point outside the file.
  void damageFiles() {
    for (const DataFile& file : work.files) {
      std::string bytes = files.read(file.name).substr(0, 2 * file.recordLength);
      for (int left = 1 + static_cast<int>(random() % 30); left > 0; --left) {
        for (int place = 4; place < file.recordLength; ++place) {
          const char byte = static_cast<char>(random());
          bytes += byte == '/' || byte == '\\' ? ' ' : byte;
        }
        const int own = static_cast<int>(bytes.size()) / file.recordLength + 1;
        const int links[] = {own, own - 1, own + 1, 0, 1, -1, -32768, 32767};
        bytes += int16(oneOf(random, links)) + int16(oneOf(random, links));
      }
      bytes.resize(bytes.size() - random() % file.recordLength);
      files.write(file.name, bytes);
    }
  }

  void typeAtRandom() {
    Disk disk{calls, files.path()};
    PrinterPort port{files.path()};
    int typed = 0;
    for (int runs = 0; runs < runsPerTest && !HasFailure(); ++runs) {
      const Sizes before = sizes();
      RandomUser user{random, random() % 4 == 0 ? "" : work.toMenu};
      if (runProgram(work.program, user, port, disk) != 0) {
        // A name can be refused, and a manual be missing. Any other error is a slip of ours.
        EXPECT_THAT(user.lastLine, ::testing::ContainsRegex("^(Bad file name in|File |Path)"));
      }
      expectNothingLost(before, sizes());
      typed += user.keysTyped;
    }
    RecordProperty("keys", typed);
  }

  std::mt19937 random{
      GTEST_FLAG_GET(shuffle) ? 1U + ::testing::UnitTest::GetInstance()->random_seed() : 0U};

 private:
  struct Size {
    std::string name;
    off_t bytes;
  };

  /// By the file's number, which a rename does not change.
  using Sizes = std::map<ino_t, Size>;

  Sizes sizes() const {
    Sizes found;
    for (const fs::directory_entry& file : fs::directory_iterator{files.path()}) {
      const std::string name = file.path().filename();
      struct stat status = {};
      stat(file.path().c_str(), &status);
      if (S_ISREG(status.st_mode) && name != "LPT1" && name != workingList) {
        found[status.st_ino] = {name, status.st_size};
      }
    }
    return found;
  }

  /// A file that the user has named may be any of the program's kinds.
  bool isWholeRecords(const Size& size) const {
    const auto fits = [&](const DataFile& kind) { return size.bytes % kind.recordLength == 0; };
    const auto known = std::ranges::find(work.files, size.name, &DataFile::name);
    return known != work.files.end() ? fits(*known) : std::ranges::any_of(work.files, fits);
  }

  void expectNothingLost(const Sizes& before, Sizes after) const {
    for (const auto& [number, size] : after) {
      const bool isUntouched = before.contains(number) && before.at(number).bytes == size.bytes;
      EXPECT_TRUE(isUntouched || isWholeRecords(size)) << size.name << " has " << size.bytes;
    }
    for (const auto& [number, size] : before) {
      EXPECT_GE(after[number].bytes, size.bytes) << size.name;
    }
  }
};

TEST_P(RandomKeys, InAnEmptyDirectory) {
  typeAtRandom();
}

TEST_P(RandomKeys, OnSoundFiles) {
  makeSoundFiles();
  typeAtRandom();
}

TEST_P(RandomKeys, OnDamagedFiles) {
  makeSoundFiles();
  damageFiles();
  typeAtRandom();
}

/// The readers too: one with menus, and a viewer.
std::vector<Workload> allPrograms() {
  std::vector<Workload> all = workloads();
  all.push_back(
      {.name = "DVCSDOC", .program = reader::program("DVCSDOC"), .files = {{"dvcs.doc", 200}}});
  all.push_back(
      {.name = "PLQDOC", .program = reader::program("PLQDOC"), .files = {{"plq.doc", 200}}});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Each, RandomKeys, ::testing::ValuesIn(allPrograms()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace suite::test
