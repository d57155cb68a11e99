/*
 * Handlers only set one of two flags, which ordinary code tests later. A stop request is never
 * cleared, so each later wait returns at once; a repaint request lasts until takeRepaintRequest
 * collects it.
 */
#include "common/platform/signals.h"

#include <signal.h>
#include <sys/select.h>

#include <cerrno>
#include <initializer_list>

namespace suite {
namespace {

volatile sig_atomic_t stopRequest = 0;
volatile sig_atomic_t repaintRequest = 0;

void handle(std::initializer_list<int> signals, void (*handler)(int)) {
  // No SA_RESTART is set, so a blocking write can return with EINTR when a signal arrives.
  struct sigaction action = {};
  action.sa_handler = handler;
  for (const int signal : signals) {
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace

void deferSignals() {
  handle({SIGHUP, SIGTERM, SIGINT, SIGQUIT}, [](int signal) { stopRequest = signal; });
  handle({SIGWINCH, SIGCONT}, [](int) { repaintRequest = 1; });
  // These two are met as the error of the write that caused them.
  handle({SIGPIPE, SIGXFSZ}, SIG_IGN);
}

bool isToldToStop() {
  return stopRequest != 0;
}

void throwIfToldToStop() {
  if (isToldToStop()) {
    // This is the shell's convention for death by signal: SIGTERM, 15, gives 143.
    throw Hangup{128 + stopRequest};
  }
}

bool takeRepaintRequest() {
  if (repaintRequest == 0) {
    return false;
  }
  repaintRequest = 0;
  return true;
}

Wakening waitForInput(int descriptor, std::optional<std::chrono::milliseconds> limit) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(descriptor, &readable);
  const auto milliseconds = limit.value_or(std::chrono::milliseconds{}).count();
  // A limit of 1500 ms becomes 1 s and 500,000,000 ns.
  const timespec time{.tv_sec = milliseconds / 1000, .tv_nsec = milliseconds % 1000 * 1'000'000};

  // Signals are held back from the test of the flags until the sleep begins, or one could be lost.
  sigset_t all;
  sigset_t usual;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &usual);
  Wakening wakening = Wakening::Signal;
  if (stopRequest == 0 && repaintRequest == 0) {
    // pselect swaps in the usual mask and sleeps as one step, so a signal held back until now
    // interrupts it with EINTR.
    const int ready =
        pselect(descriptor + 1, &readable, nullptr, nullptr, limit ? &time : nullptr, &usual);
    if (ready == 0) {
      wakening = Wakening::TimeOut;
    } else if (ready > 0 || errno != EINTR) {
      // Failures other than EINTR also count as input.
      wakening = Wakening::Input;
    }
  }
  sigprocmask(SIG_SETMASK, &usual, nullptr);
  return wakening;
}

}  // namespace suite
