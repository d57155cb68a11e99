// What a form shows at its closing question must be what it has stored.

#include "blankforms/program.h"
#include "certificates/program.h"
#include "inbreeding/program.h"
#include "literature/program.h"
#include "matings/program.h"
#include "register/program.h"
#include "shows/program.h"
#include "tests/support/program_test.h"

namespace suite::test {
namespace {

using DroppedText = ProgramTest;

// Goes through each form twice, once without a slip and once with one, and expects the same final
// screen. Text that a field dropped or a question refused must therefore leave no mark.
TEST_F(DroppedText, LeavesNoTraceOnAnyForm) {
  // No Enter follows, so the field stays open and the keys in after still belong to it. Where
  // before has filled the field, as "Female" fills the six characters of the register's sex field,
  // all 200 must be dropped.
  const std::string tooMuch = repeated("#", 200);
  // This slip ends with Enter, so it is a complete answer that gets refused, and after begins with
  // the proper one.
  const std::string refused = "#,#\n";
  const std::string newPair = "\nc\nn\nlitters\n\nstock\n\n";
  const struct {
    Program program;
    std::string before, slip, after, question;
  } cases[] = {
      {cva::program(), "\nc\nnbooks\n\nAsh\n\n1985 a", tooMuch, enters(6), "Entries correct"},
      {plq::program(), "\n\nTibby\n\nFemale", tooMuch, enters(3), "Record correct"},
      {vyk::program(), "a\n\n\n\n" + repeated("x", 25), tooMuch, enters(2), "Correct?"},
      {zbl::program(), "b\n", refused, "Ann Ash" + enters(6), "Correct?"},
      {dvcs::program(), "a" + repeated("x", 30), tooMuch, enters(6), "Correct?"},
      {dvcs::program(), "dc\nndogs\n\n\nRex" + enters(13) + "n\n\n\nFemale", tooMuch, enters(5),
       "Entries correct"},
      {dvcs::program(), "dc\nncats\n\n\nTom" + enters(10), refused, "123\n\n\n", "Entries correct"},
      {ksmy::program(), newPair + "\nRex\n", tooMuch, enters(36), "Record completed"},
      {ksmy::program(), newPair + "e\n\n" + enters(26), tooMuch, "\n", "Record another"},
      {qml::program(), "\n\nPip\n\nRex\n\n", refused, "1\n\ny", "Record another"},
  };
  for (const auto& [program, before, slip, after, question] : cases) {
    SCOPED_TRACE(std::string{program.module} + ": " + question);
    // The careful run has its own directory, so neither run finds the other's files.
    ScratchDirectory others;
    ScriptedRun careful{program, calls, others.path()};
    careful.type(before + after);

    // The previous run is ended before its directory is removed and made anew, so each case starts
    // without files.
    run.reset();
    std::filesystem::remove_all(files.path());
    std::filesystem::create_directory(files.path());
    start(program);
    type(before + slip + after);
    // Two runs stuck at the same earlier prompt would also look alike, so the closing question
    // must be on the screen.
    EXPECT_THAT(screen(), HasSubstr(question));
    EXPECT_TRUE(run->frame().rows == careful.frame().rows) << screen();
  }
}

}  // namespace
}  // namespace suite::test
