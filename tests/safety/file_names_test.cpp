// The names that a user types must not lead one program into the files of another.

#include <map>

#include "certificates/program.h"
#include "inbreeding/program.h"
#include "literature/program.h"
#include "matings/program.h"
#include "register/program.h"
#include "tests/support/program_test.h"

namespace suite::test {
namespace {

namespace fs = std::filesystem;

/// A place where a name is typed.
struct Question {
  Program program;
  std::string keysBefore;
  /// The file of its own kind that the catalogues list. None for a directory.
  std::string own;
  std::string keysAfter = "\n\n";
};

// Must stay above the two lists, which read it while they are built: objects of one file are
// initialised in the order of their definitions.
const std::string toSave = "\n\nPip\n\nPip" + enters(4) + "nc\n\n\na1\ny";

const std::vector<Question> creations{
    {dvcs::program(), "dc\nn", "DOGS"},
    {zbl::program(), "p\n\n\n", "PUP"},
    {zbl::program(), "p\n\n1\n", "PUP"},
    {qml::program(), toSave + "c\nn", "RESULTS"},
    {ksmy::program(), "\nc\nn\n", "LITTERS", "\n\nnew stock\n\n"},
    {ksmy::program(), "\nc\nn\nnew litters\n\n", "STOCK"},
    {cva::program(), "\nc\nn", "BOOKS", "\n"},
};

const std::vector<Question> renamesAndDirectories{
    {dvcs::program(), "db\n1\n", "DOGS"},
    {qml::program(), toSave + "b\n1\n", "RESULTS"},
    {ksmy::program(), "\nb\n1\n", "LITTERS"},
    {cva::program(), "\nb\n1\n", "BOOKS", "\n"},
    {dvcs::program(), "dc\ny"},
    {ksmy::program(), "\nc\ny\n"},
};

const Lines listedFiles{"DOGS", "PUP", "RESULTS", "LITTERS", "STOCK", "BOOKS"};

class FileNames : public ProgramTest {
 protected:
  /// Without the files, so that nothing but the catalogues can speak for them.
  void listOneOfEachKind() {
    files.write("STO.nam", pad("DOGS", 30));
    files.write("VYK.nam", pad("PUP", 30));
    files.write("QML.nam", pad("RESULTS", 30));
    // One entry of 60 bytes names two files, the litters first. They count as different kinds, so
    // each is refused where the other is asked for.
    files.write("KSM.nam", pad("LITTERS", 30) + pad("STOCK", 30));
    files.write("CVA.nam", pad("BOOKS", 30));
  }

  void expectRefused(const Question& question, const std::string& name) {
    SCOPED_TRACE(name + " after " + ::testing::PrintToString(question.keysBefore));
    start(question.program);
    type(question.keysBefore);
    // Taken after the first keys, because those may write files themselves; the comparison then
    // covers just what the refused name did.
    const auto before = onDisk();
    type(name + question.keysAfter);
    expectFatalError("File already exists", question.program.module);
    EXPECT_EQ(onDisk(), before);
  }

  void expectTaken(const Question& question, const std::string& name) {
    start(question.program);
    type(question.keysBefore + name + question.keysAfter);
    EXPECT_THAT(screen(), ::testing::ContainsRegex("OPTIONS|successfully saved")) << name;
  }

  // Bound by position: an entry put before these two in creations would silently change which
  // program the tests below question.
  const Question& newRegister = creations[0];
  const Question& newPedigree = creations[1];

 private:
  std::map<std::string, std::string> onDisk() const {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& file : fs::directory_iterator{files.path()}) {
      const std::string name = file.path().filename();
      // A link is judged by itself and not by its target, so it gets an empty string, as a
      // directory does. The dangling and looping links below are thus not opened here.
      contents[name] = fs::is_regular_file(file.symlink_status()) ? files.read(name) : "";
    }
    return contents;
  }
};

TEST_F(FileNames, EveryQuestionRefusesTheSuitesFilesAndThoseOfAnotherKind) {
  listOneOfEachKind();
  for (const auto& questions : {creations, renamesAndDirectories}) {
    for (const Question& question : questions) {
      expectRefused(question, "address");
      for (const std::string& name : listedFiles) {
        // A question about a directory has no file of its own and meets all six names. That makes
        // 11 questions with 6 refusals and 2 with 7, or 80 runs.
        if (name != question.own) {
          expectRefused(question, name);
        }
      }
    }
  }
}

// No catalogue is written first, so the refusal has to come from the names themselves, in capitals
// or not.
TEST_F(FileNames, TheSuitesFilesAreRefusedBeforeTheyExist) {
  for (const char* name : {"sto.nam", "VYK.NAM", "QML.nam", "KSM.nam", "CVA.nam", "tit.nam",
                           "NAMES", "sex", "aaaaa", "plqlist.dat", "showbase.dat", "C:\\address"}) {
    expectRefused(newRegister, name);
  }
  for (const fs::directory_entry& manual : fs::directory_iterator{SOURCE_DIRECTORY "/manuals"}) {
    expectRefused(newRegister, manual.path().filename());
  }
}

TEST_F(FileNames, ItIsTheFileThatCountsAndNotTheSpelling) {
  listOneOfEachKind();
  // These 1380 bytes are 15 records of 92, as in a register, but also 23 of 60, as in a pedigree,
  // so the length gives no reason for a refusal.
  files.write("DOGS", repeated("x", 15 * 92));
  fs::create_directory(files / "KENNEL");
  fs::create_directory_symlink(".", files / "A:");
  fs::create_symlink("../DOGS", files / "KENNEL/soft");
  fs::create_hard_link(files / "DOGS", files / "hard");
  // The target does not exist yet: the link is refused for the file that writing through it would
  // create.
  fs::create_symlink("../names", files / "KENNEL/early");
  // Here the suite's own name is the link, so a user who types elsewhere would get the file behind
  // tit.nam. The same goes for paper and LPT1.
  fs::create_symlink(files / "elsewhere", files / "tit.nam");
  fs::create_symlink("paper", files / "LPT1");
  for (const char* name : {"dogs", "C:\\DOGS", "A:\\Dogs", "kennel\\..\\dogs", "kennel\\soft",
                           "hard", "A:\\Sex", "kennel\\early", "elsewhere", "paper"}) {
    expectRefused(newPedigree, name);
  }
  // The last part of the path matches a refused name, but the directory differs, so these are
  // separate files.
  expectTaken(newPedigree, "KENNEL\\DOGS");
  expectTaken(newPedigree, "KENNEL\\names");
}

TEST_F(FileNames, AFileOfTheSameKindOrOfNoneStillOpens) {
  listOneOfEachKind();
  for (const Question& question : creations) {
    expectTaken(question, question.own);
  }
  // One whole record of 92 bytes and 8 bytes over: the part counts as a record too, hence 2 below.
  files.write("copy", repeated("x", 100));
  expectTaken(newRegister, "copy");
  EXPECT_EQ(row(4), "No. of records:  2");

  files.write("STO.nam", pad("BOOKS", 30));
  start(dvcs::program());
  type("d\n1\n");
  EXPECT_EQ(barHeading(), "OPTIONS") << "Select checks nothing";
}

TEST_F(FileNames, OtherCataloguesAreOnlyLookedIntoWhateverStateTheyAreIn) {
  // DOGS stands sixth, behind entries that are empty or lead nowhere, so a search that gave up at
  // one of them would miss it and not refuse the name.
  files.write("STO.nam", nuls(30) + blanks(30) + pad("B:\\GONE\\DOGS", 30) + pad("LPT1", 30) +
                             pad("loop", 30) + pad("DOGS", 30) + "CUT");
  fs::create_symlink("loop", files / "loop");
  fs::create_directory(files / "CVA.nam");
  // Stays alive to the end of the test, with entry 6 selected, so the other program looks into the
  // catalogue while this run is still going.
  ScriptedRun running{dvcs::program(), calls, files.path()};
  running.type("d\n6\n");
  expectRefused(newPedigree, "DOGS");
  expectTaken(newPedigree, "PUP");
  // Looking for a catalogue that is absent must not create it.
  EXPECT_FALSE(files.has("QML.nam") || files.has("KSM.nam"));
}

}  // namespace
}  // namespace suite::test
