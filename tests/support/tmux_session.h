#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/scratch_directory.h"

namespace suite::test {

/// Runs `command` in the shell and gives what it wrote.
std::string shellOutput(const std::string& command);

/// A program as a real process in a real terminal, started from a shell in `directory`. When it
/// ends, the shell writes "exit status N", and "modes changed" if the terminal was not restored.
class TmuxSession {
 public:
  TmuxSession(std::string_view program, const ScratchDirectory& directory, int rows = 25);
  /// An interactive shell in place of a program. Its prompt is "ready:".
  explicit TmuxSession(const ScratchDirectory& directory);
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;
  ~TmuxSession();

  /// Sends the bytes of `keys`, with "\n" as the Enter key.
  void type(std::string_view keys);

  /// Waits for `text` to be on the screen: `ASSERT_TRUE(terminal.shows("OPTIONS"))`.
  ::testing::AssertionResult shows(std::string_view text);

  std::string screen() { return tmux("capture-pane -p"); }

  /// The process number of the program.
  int process() const;

  /// Gives a command to this session's own tmux server.
  std::string tmux(const std::string& command);

 private:
  void startSession(int rows, const std::string& command);

  ScratchDirectory server_;
};

}  // namespace suite::test
