#include "common/platform/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "common/platform/code_page.h"
#include "common/platform/fatal_error.h"
#include "common/platform/key_decoder.h"
#include "common/platform/renderer.h"
#include "common/platform/signals.h"

namespace suite {
namespace {

/// Keys arrive one by one, without echo, and none of them interrupts or freezes the program.
termios rawModes(termios modes) {
  modes.c_iflag &= ~tcflag_t{BRKINT | ICRNL | INLCR | IGNCR | ISTRIP | IXON};
  modes.c_lflag &= ~tcflag_t{ECHO | ICANON | IEXTEN | ISIG};
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

/// In the background this stops the program until it is brought to the foreground.
bool setModes(const termios& modes) {
  while (tcsetattr(STDIN_FILENO, TCSANOW, &modes) != 0) {
    if (errno != EINTR || isToldToStop()) {
      return false;
    }
  }
  return true;
}

bool isInBackground() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground > 0 && foreground != getpgrp();
}

TerminalSize terminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return {};
  }
  return {size.ws_row, size.ws_col};
}

/// False when the output has gone.
bool writeOut(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (isToldToStop() || (errno != EINTR && errno != EAGAIN)) {
      return false;
    } else {
      pollfd output{.fd = STDOUT_FILENO, .events = POLLOUT};
      poll(&output, 1, -1);
    }
  }
  return true;
}

class PosixTerminal final : public Terminal {
 public:
  /// `modes` are those to give back; there are none when the input is not a terminal.
  explicit PosixTerminal(std::optional<termios> modes) : modes_(modes) {}
  PosixTerminal(const PosixTerminal&) = delete;
  PosixTerminal& operator=(const PosixTerminal&) = delete;

  ~PosixTerminal() override {
    writeOut(redirected_ ? transcript_ : renderer_.leave());
    // The shell has taken the keyboard back from a program that is ended while it is stopped.
    if (modes_ && !isInBackground()) {
      setModes(*modes_);
    }
  }

  void show(const Frame& frame) override {
    if (takeRepaintRequest()) {
      // While the program was stopped, the shell may have set its own modes.
      if (modes_) {
        setModes(rawModes(*modes_));
      }
      renderer_.forget();
    }
    send(redirected_ ? std::exchange(transcript_, {}) : renderer_.update(frame, terminalSize()));
  }

  Key waitForKey(const Frame& frame) override {
    for (;;) {
      throwIfToldToStop();
      if (const auto key = keys_.take()) {
        return *key;
      }
      show(frame);
      const Wakening wakening = waitForInput(STDIN_FILENO, keys_.patience());
      if (wakening == Wakening::Input) {
        readKeys();
      } else if (wakening == Wakening::TimeOut) {
        keys_.timeOut();
      }
    }
  }

  void discardKeys() override {
    keys_ = {};
    tcflush(STDIN_FILENO, TCIFLUSH);
  }

  bool isRedirected() const override { return redirected_; }

  void transcribe(std::string_view text) override {
    if (redirected_) {
      transcript_ += toUtf8(text);
    }
  }

  void transcribeLineEnd() override {
    if (redirected_) {
      transcript_ += '\n';
    }
  }

 private:
  static void send(std::string_view bytes) {
    if (!writeOut(bytes)) {
      throw Hangup{};
    }
  }

  void readKeys() {
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) {
      keys_.feed({bytes, static_cast<std::size_t>(count)});
    } else if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
      return;
    } else if (modes_) {
      throw Hangup{};
    } else if (keys_.patience()) {
      keys_.timeOut();
    } else {
      throw FatalError{Error::InputPastEnd};
    }
  }

  std::optional<termios> modes_;
  bool redirected_ = isatty(STDOUT_FILENO) == 0;
  KeyDecoder keys_;
  Renderer renderer_;
  std::string transcript_;
};

}  // namespace

std::unique_ptr<Terminal> openTerminal() {
  // Were either closed, the first database opened would take its place and be written over.
  if (fcntl(STDIN_FILENO, F_GETFD) < 0 || fcntl(STDOUT_FILENO, F_GETFD) < 0) {
    return nullptr;
  }
  // A program started in the background stops here until it is in the foreground. Before that the
  // modes are those of the shell's line editor, and not the ones to give back.
  tcdrain(STDIN_FILENO);
  deferSignals();
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) {
    return std::make_unique<PosixTerminal>(std::nullopt);
  }
  auto terminal = std::make_unique<PosixTerminal>(modes);
  if (!setModes(rawModes(modes))) {
    return nullptr;
  }
  return terminal;
}

}  // namespace suite
