/*
 * Runs a program or a shell under a tmux server of its own, whose socket and settings lie in a
 * scratch directory. Typing and reading the screen are tmux commands, built as text and run by
 * `shellOutput`. The program does not wait for the test, so a test has to poll with `shows` before
 * it relies on a reaction.
 */
#include "tests/support/tmux_session.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace suite::test {

std::string shellOutput(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // An `int` keeps EOF apart from the byte 0xFF.
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) {
    output += static_cast<char>(byte);
  }
  pclose(pipe);
  return output;
}

TmuxSession::TmuxSession(std::string_view program, const ScratchDirectory& directory, int rows) {
  // The inner shell writes down its process number and then becomes the program through `exec`, so
  // the number is the program's own. The final sleep keeps the session open, with the exit status
  // on its screen.
  server_.write("start", R"sh(
    cd "$1"
    # The leak check at exit can spin for ever when the terminal is closed during it.
    export ASAN_OPTIONS=detect_leaks=0
    modes=$(stty -g)
    sh -c 'echo $$ >"$1"; exec "$2"' - "$(dirname "$0")/process" "$2"
    status=$?
    [ "$(stty -g)" = "$modes" ] || printf 'modes changed, '
    printf 'exit status %s' $status
    sleep 300
  )sh");
  startSession(rows, "sh '" + (server_ / "start").string() + "' '" + directory.path().string() +
                         "' '" PROGRAM_DIRECTORY "/" + std::string{program} + "'");
}

TmuxSession::TmuxSession(const ScratchDirectory& directory) {
  startSession(25,
               "-c '" + directory.path().string() + "' env PS1=ready: HISTFILE= bash --norc -i");
}

void TmuxSession::startSession(int rows, const std::string& command) {
  // A status line would take a row away from the program.
  server_.write("settings", "set -g status off\n");
  tmux("-f '" + (server_ / "settings").string() + "' new-session -d -x 80 -y " +
       std::to_string(rows) + ' ' + command);
}

TmuxSession::~TmuxSession() {
  tmux("kill-server");
}

void TmuxSession::type(std::string_view keys) {
  std::string command = "send-keys -H";
  for (const char key : keys) {
    char hex[4];
    // Bytes go as hex, so no key needs shell quoting: `A` becomes ` 41` and Enter ` 0d`. The mask
    // keeps a negative `char` to two digits, which is all that `hex` has room for.
    std::snprintf(hex, sizeof hex, " %02x", key == '\n' ? '\r' : key & 0xFF);
    command += hex;
  }
  tmux(command);
}

::testing::AssertionResult TmuxSession::shows(std::string_view text) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (screen().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) {
      return ::testing::AssertionFailure() << '"' << text << "\" did not appear on\n" << screen();
    }
    std::this_thread::sleep_for(10ms);
  }
  return ::testing::AssertionSuccess();
}

int TmuxSession::process() const {
  // Needs the start script to have written the file; before that `stoi` throws on the empty text.
  return std::stoi(server_.read("process"));
}

std::string TmuxSession::tmux(const std::string& command) {
  // Error messages of tmux join the output, so they turn up in the text that a failed `shows`
  // prints.
  return shellOutput("LC_ALL=C.UTF-8 tmux -u -S '" + (server_ / "socket").string() + "' " +
                     command + " </dev/null 2>&1");
}

}  // namespace suite::test
