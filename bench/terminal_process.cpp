/*
 * Runs a command as a child on a pseudo-terminal and plays its user, typing keys and timing the
 * answer. The constructor and type both set since_, and waitFor measures from it, so a wait
 * belongs to the latest keys. waitFor and drain both take their output from readSome and consume
 * it, so what one has read the other will not see.
 */
#include "bench/terminal_process.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace suite::bench {

TerminalProcess::TerminalProcess(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) {
    arguments.push_back(word.data());
  }
  // execvp needs a null pointer at the end. The others point into command, which lives until the
  // child has been replaced.
  arguments.push_back(nullptr);
  const winsize size{.ws_row = 25, .ws_col = 80};
  since_ = Clock::now();
  process_ = forkpty(&terminal_, nullptr, nullptr, &size);
  if (process_ < 0) {
    throw std::runtime_error{"cannot start " + command[0]};
  }
  if (process_ == 0) {
    execvp(arguments[0], arguments.data());
    // Reached only if execvp fails. _exit leaves out the exit handlers and buffers that the child
    // copied from the benchmark.
    _exit(127);
  }
}

TerminalProcess::~TerminalProcess() {
  // SIGKILL cannot be ignored, so the wait that follows ends, and it keeps the child from staying
  // behind as a zombie.
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
  close(terminal_);
}

void TerminalProcess::type(std::string_view keys) {
  since_ = Clock::now();
  if (write(terminal_, keys.data(), keys.size()) != std::ssize(keys)) {
    throw std::runtime_error{"the terminal did not take the keys"};
  }
}

Milliseconds TerminalProcess::waitFor(std::string_view text) {
  // The whole output is searched again after each read, since the text may be split between two of
  // them.
  for (std::string output; output.find(text) == output.npos;) {
    const std::string more = readSome(10'000);
    if (more.empty()) {
      throw std::runtime_error{std::string{text} + " did not come after:\n" + output};
    }
    output += more;
  }
  return Clock::now() - since_;
}

int TerminalProcess::drain() {
  int bytes = 0;
  // Silence of 30 ms counts as the end of the output.
  for (std::string more; !(more = readSome(30)).empty();) {
    bytes += static_cast<int>(more.size());
  }
  return bytes;
}

long TerminalProcess::status(std::string_view name) const {
  std::ifstream account{"/proc/" + std::to_string(process_) + "/status"};
  for (std::string line; std::getline(account, line);) {
    if (line.starts_with(name)) {
      // Skips the name and its colon; stol passes over the blanks and stops before the unit, so
      // "VmHWM:   5120 kB" gives 5120.
      return std::stol(line.substr(name.size() + 1));
    }
  }
  throw std::runtime_error{"the system keeps no " + std::string{name}};
}

std::string TerminalProcess::readSome(int timeOutMilliseconds) {
  pollfd request{.fd = terminal_, .events = POLLIN};
  char bytes[4096];
  // A time-out, the end of the output and a failed read all give an empty string.
  const ssize_t count =
      poll(&request, 1, timeOutMilliseconds) > 0 ? read(terminal_, bytes, sizeof bytes) : 0;
  return {bytes, count > 0 ? static_cast<std::size_t>(count) : 0};
}

}  // namespace suite::bench
