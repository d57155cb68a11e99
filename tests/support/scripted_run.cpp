/*
 * Runs a program on a thread of its own, in turns with the test. `turn_` is guarded by the mutex;
 * the other shared fields have no lock and rely on being touched only by the side whose turn it
 * is.
 */
#include "tests/support/scripted_run.h"

#include "common/platform/code_page.h"
#include "common/platform/signals.h"

namespace suite::test {

ScriptedRun::ScriptedRun(Program program, SystemCalls& calls, const std::string& directory)
    : disk_(calls, directory), port_(directory) {
  thread_ = std::thread{[this, program = std::move(program)] {
    exitStatus_ = runProgram(program, *this, port_, disk_);
    giveTurnTo(Side::Test);
  }};
  waitForTurn(Side::Test);
}

ScriptedRun::~ScriptedRun() {
  // Must be set before the turn passes, so that a waiting program wakes to find it and leaves
  // `waitForKey` by `Hangup`.
  closed_ = true;
  giveTurnTo(Side::Program);
  thread_.join();
}

void ScriptedRun::type(std::string_view keys) {
  if (exitStatus_) {
    return;
  }
  keys_.feed(keys);
  keys_.timeOut();
  giveTurnTo(Side::Program);
  waitForTurn(Side::Test);
}

Key ScriptedRun::waitForKey(const Frame& frame) {
  while (!closed_) {
    // Keys still queued are served without a change of turn; the test wakes only when none is
    // left.
    if (const auto key = keys_.take()) {
      return *key;
    }
    show(frame);
    giveTurnTo(Side::Test);
    waitForTurn(Side::Program);
  }
  throw Hangup{};
}

void ScriptedRun::transcribe(std::string_view text) {
  transcript_ += toUtf8(text);
}

void ScriptedRun::giveTurnTo(Side side) {
  const std::lock_guard lock{mutex_};
  turn_ = side;
  turnChanged_.notify_all();
}

void ScriptedRun::waitForTurn(Side side) {
  std::unique_lock lock{mutex_};
  turnChanged_.wait(lock, [&] { return turn_ == side; });
}

}  // namespace suite::test
