#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "common/console/program.h"
#include "common/platform/key_decoder.h"

namespace suite::test {

// The keys that are not characters, as a terminal sends them. Enter is "\n" and Backspace "\b".
inline const std::string esc = "\x1b[27u";
inline const std::string shiftEsc = "\x1b[27;2u";
inline const std::string up = "\x1b[A";
inline const std::string down = "\x1b[B";
inline const std::string pageUp = "\x1b[5~";
inline const std::string pageDown = "\x1b[6~";
inline const std::string home = "\x1b[H";
inline const std::string end = "\x1b[F";

/// One run of a program, with the test as its user. The program has a thread of its own, but the
/// two take turns: the test goes on only while the program waits for a key, or has ended.
class ScriptedRun final : private Terminal {
 public:
  /// Returns at the program's first wait.
  ScriptedRun(Program program, SystemCalls& calls, const std::string& directory);

  /// Stops a program that is still waiting, as closing its terminal does.
  ~ScriptedRun() override;

  /// Returns when the program has taken all of `keys` and waits for more, or has ended.
  void type(std::string_view keys);

  const Frame& frame() const { return frame_; }

  /// All that has been written to the screen since the start, in UTF-8.
  const std::string& transcript() const { return transcript_; }

  /// Nothing while the program runs.
  std::optional<int> exitStatus() const { return exitStatus_; }

 private:
  void show(const Frame& frame) override { frame_ = frame; }
  Key waitForKey(const Frame& frame) override;
  void discardKeys() override { keys_ = {}; }
  bool isRedirected() const override { return false; }
  void transcribe(std::string_view text) override;
  void transcribeLineEnd() override { transcript_ += '\n'; }

  enum class Side { Test, Program };
  void giveTurnTo(Side side);
  void waitForTurn(Side side);

  Disk disk_;
  PrinterPort port_;
  KeyDecoder keys_;
  Frame frame_;
  std::string transcript_;
  std::optional<int> exitStatus_;
  bool closed_ = false;

  std::mutex mutex_;
  std::condition_variable turnChanged_;
  Side turn_ = Side::Program;
  std::thread thread_;
};

}  // namespace suite::test
