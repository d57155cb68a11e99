#pragma once

#include <memory>
#include <string_view>

#include "common/platform/frame.h"
#include "common/platform/key.h"

namespace suite {

/// The user's screen and keyboard. The tests put a scripted user in its place.
class Terminal {
 public:
  virtual ~Terminal() = default;

  virtual void show(const Frame& frame) = 0;

  /// The next key. If none has been typed ahead, shows `frame` and sleeps until one comes.
  /// Throws `Hangup` when none ever will.
  virtual Key waitForKey(const Frame& frame) = 0;

  /// Drops whatever has been typed ahead.
  virtual void discardKeys() = 0;

  /// Whether the output goes to a file or a pipe, which gets the transcript in place of frames.
  virtual bool isRedirected() const = 0;

  /// The transcript: all text, in the order in which it is written to the screen.
  virtual void transcribe(std::string_view text) = 0;
  virtual void transcribeLineEnd() = 0;
};

/// Takes over standard input and output until the result is destroyed. Null if that is impossible.
std::unique_ptr<Terminal> openTerminal();

}  // namespace suite
