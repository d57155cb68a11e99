#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>

#include "common/screens/option_bar.h"
#include "tests/support/expected.h"
#include "tests/support/faulty_calls.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/scripted_run.h"

namespace suite {

std::ostream& operator<<(std::ostream& out, Position place);
std::ostream& operator<<(std::ostream& out, Colour colour);

}  // namespace suite

namespace suite::test {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

/// A user at a program: keys go in, and the screen, the paper and real files come out.
class ProgramTest : public ::testing::Test {
 protected:
  /// Starts `program` in `files`, in place of any run before.
  void start(Program program);

  /// Types `keys`, and returns at the prompt that they lead to. All that was written must be on
  /// the disk by then.
  void type(std::string_view keys);

  /// Row `number` in UTF-8, without its trailing blanks.
  std::string row(int number) const;
  /// All the rows, to compare with `screenOf`.
  std::string screen() const;
  Colour colourAt(Position place) const { return run->frame().at(place).colour; }
  Position cursor() const { return run->frame().cursor; }
  bool isCursorVisible() const { return run->frame().cursorVisible; }
  /// The cursor's row as far as the cursor, trailing blanks and all.
  std::string prompt() const;
  /// Also what was cleared away before the user could see it.
  const std::string& transcript() const { return run->transcript(); }

  /// The lines in LPT1, each of which must end with CR LF.
  Lines printed() const;

  bool hasEnded() const { return run->exitStatus().has_value(); }

  /// The heading of the option bar on the screen; empty if there is none.
  std::string barHeading() const;

  /// Checks every cell of a bar that has just appeared.
  void expectBar(const OptionBar& bar) const;

  /// Checks the fatal error report, presses a key, and checks that the run has failed.
  void expectFatalError(std::string_view message, std::string_view module);

  ScratchDirectory files;
  FaultyCalls calls;
  std::optional<ScriptedRun> run;

 private:
  std::string cells(Position from, int count) const;
};

}  // namespace suite::test
