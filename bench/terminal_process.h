#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace suite::bench {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A command on a pseudo-terminal of 80 x 25, with the benchmark as its user.
class TerminalProcess {
 public:
  explicit TerminalProcess(std::vector<std::string> command);
  TerminalProcess(const TerminalProcess&) = delete;
  TerminalProcess& operator=(const TerminalProcess&) = delete;
  ~TerminalProcess();

  void type(std::string_view keys);

  /// Reads until `text` has come. Gives the time since the last keys were typed, or the start.
  Milliseconds waitFor(std::string_view text);

  /// Reads until nothing more comes, and gives the number of bytes.
  int drain();

  /// A figure from the system's account of the process, such as "VmHWM".
  long status(std::string_view name) const;

 private:
  std::string readSome(int timeOutMilliseconds);

  int terminal_ = -1;
  int process_ = -1;
  Clock::time_point since_;
};

}  // namespace suite::bench
