// The terminal layer can only be tried in a real process. The register stands in for them all.

#include <gmock/gmock.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "tests/support/expected.h"
#include "tests/support/tmux_session.h"

namespace suite::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

class RealTerminal : public ::testing::Test {
 protected:
  /// What the register writes when the shell's `printf` gives it `keys`, and its exit status.
  std::string runPiped(const std::string& keys, const std::string& redirection = "") {
    // printf takes the keys as its format, so it expands escapes such as \n, and a percent sign or
    // single quote in them would be misread. The status is that of the last command in the pipe,
    // the program. The redirection follows 2>&1, so >&- closes the output but leaves the error
    // messages.
    return shellOutput("cd '" + files.path().string() + "' && printf '" + keys +
                       "' | '" PROGRAM_DIRECTORY "/DVCS' 2>&1 " + redirection +
                       "; printf 'status %s' $?");
  }

  ScratchDirectory files;
};

TEST_F(RealTerminal, InterruptKeysDoNothingAndTheHighlightIsInColour) {
  TmuxSession terminal{"DVCS", files};
  ASSERT_TRUE(terminal.shows("(A or D)"));
  // Ctrl-C, Ctrl-\, Ctrl-Z and Ctrl-S would end, stop or freeze the program if the terminal still
  // acted on them. The d is a string of its own because \x13d would be one hexadecimal escape.
  terminal.type(
      "\x03\x1c\x1a\x13"
      "d");
  ASSERT_TRUE(terminal.shows("Select with ↑ ↓ keys"));
  EXPECT_THAT(terminal.tmux("capture-pane -p -e"), HasSubstr("\033[41mA   Select database"));
}

TEST_F(RealTerminal, IsGivenBackAfterAFatalErrorAndAfterASignal) {
  TmuxSession failing{"DVCS", files};
  ASSERT_TRUE(failing.shows("(A or D)"));
  // The last words are typed before the error message waits for its key. They must not count as
  // that key, or the message would be gone unread.
  failing.type("dc\nn\n\ntyped ahead");
  ASSERT_TRUE(failing.shows("Hit any key"));
  failing.type("x");
  EXPECT_TRUE(failing.shows("Hit any key to return to system\nexit status 1"));

  for (const int signal : {SIGTERM, SIGHUP}) {
    TmuxSession terminal{"DVCS", files};
    ASSERT_TRUE(terminal.shows("(A or D)"));
    terminal.type("d");
    ASSERT_TRUE(terminal.shows("DATABASES"));
    kill(terminal.process(), signal);
    // The shell's convention for signals: 128 + 15 = 143 for SIGTERM and 128 + 1 = 129 for SIGHUP.
    EXPECT_TRUE(terminal.shows("press Enter\nexit status " + std::to_string(128 + signal)));
    EXPECT_EQ(terminal.tmux("display -p '#{cursor_flag}#{wrap_flag}'"), "11\n");
  }
}

TEST_F(RealTerminal, AResizeRepaints) {
  TmuxSession terminal{"DVCS", files};
  ASSERT_TRUE(terminal.shows("╝"));
  const std::string whole = terminal.screen();
  terminal.tmux("resize-window -x 30 -y 5");
  ASSERT_TRUE(terminal.shows("║      Operator's Address or D\n║\n"));
  terminal.tmux("resize-window -x 80 -y 25");
  EXPECT_TRUE(terminal.shows(whole));
}

TEST_F(RealTerminal, ASecondRunIsRefusedUntilTheFirstTerminalCloses) {
  const std::string selectAndExit = "d\\n1\\ni\\ny";
  {
    TmuxSession terminal{"DVCS", files};
    ASSERT_TRUE(terminal.shows("(A or D)"));
    terminal.type("dc\nndogs\n\n");
    ASSERT_TRUE(terminal.shows("OPTIONS"));
    EXPECT_THAT(runPiped(selectAndExit), HasSubstr("File already open in module DVCS"));
  }
  // The first program may need a moment to end after its terminal closes, so there are up to 200
  // tries, 50 ms apart.
  for (int tries = 0; tries < 200 && !runPiped(selectAndExit).ends_with("status 0"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds{50});
  }
  EXPECT_THAT(runPiped(selectAndExit), EndsWith("status 0"));
}

TEST_F(RealTerminal, PipesGetPlainTextAndTheEndOfTheKeysIsAnError) {
  const std::string output = runPiped("dc\\r\\nndogs\\n\\n");
  EXPECT_THAT(output, HasSubstr("DATABASE: " + pad("dogs", 30) + "\n\nNo. of records:  0 \n"));
  EXPECT_THAT(output,
              ::testing::ContainsRegex(
                  "\nInput past end of file in module DVCS     at address .{9}\nstatus 1$"));
  EXPECT_THAT(output, Not(HasSubstr("\033")));
}

TEST_F(RealTerminal, AProgramWithoutAnOutputDoesNotStart) {
  EXPECT_EQ(runPiped("dc\\nndogs\\n\\n", ">&-"), "Error during run-time initialization\nstatus 1");
  EXPECT_FALSE(files.has("STO.nam"));
}

/// The register as a job of an interactive shell.
class JobControl : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(terminal.shows("ready:"));
    // set -b reports a stopped job at once and not at the next prompt. The variable modes keeps
    // the terminal settings for a later comparison.
    terminal.type("set -b; PATH='" PROGRAM_DIRECTORY "':$PATH; modes=$(stty -g)\n");
  }

  /// The shell says so when the program has stopped.
  void stopFromOutside() {
    // exec keeps the process number that the shell has just written down.
    terminal.type("sh -c 'echo $$ >process; exec DVCS'\n");
    ASSERT_TRUE(terminal.shows("(A or D)"));
    // SIGSTOP cannot be caught, so the program cannot put the terminal back before it stops.
    kill(std::stoi(files.read("process")), SIGSTOP);
    ASSERT_TRUE(terminal.shows("Stopped"));
  }

  void expectToWorkInTheForeground() {
    // The typed command holds the sum and only its output the 2, so its echo cannot be taken for
    // the answer.
    terminal.type("clear; echo \"in $((1 + 1))\"\n");
    ASSERT_TRUE(terminal.shows("in 2"));
    // Status 0 needs both a program that ended well and terminal settings equal to those saved in
    // modes.
    terminal.type("fg && [ $(stty -g) = $modes ]; echo \"status $?\"\n");
    ASSERT_TRUE(terminal.shows("(A or D)"));
    terminal.type("d");
    ASSERT_TRUE(terminal.shows("DATABASES"));
    terminal.type("c\nndogs\n\ni\ny");
    EXPECT_TRUE(terminal.shows("status 0"));
  }

  ScratchDirectory files;
  TmuxSession terminal{files};
};

TEST_F(JobControl, AProgramThatWasStoppedTakesSingleKeysAgain) {
  stopFromOutside();
  expectToWorkInTheForeground();
}

TEST_F(JobControl, AProgramStartedInTheBackgroundWaitsForTheForeground) {
  terminal.type("DVCS &\n");
  ASSERT_TRUE(terminal.shows("Stopped"));
  expectToWorkInTheForeground();
}

TEST_F(JobControl, AProgramThatIsStoppedCanBeEnded) {
  stopFromOutside();
  terminal.type("kill %1\n");
  // The shell names an exit status and not a signal, because the program handled SIGTERM and
  // exited by itself with 128 + 15.
  EXPECT_TRUE(terminal.shows("Exit 143"));
}

}  // namespace
}  // namespace suite::test
