#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "common/platform/key.h"

namespace suite {

/// Turns the bytes that a terminal sends into keys, however they are split between reads.
class KeyDecoder {
 public:
  void feed(std::string_view bytes);

  /// The oldest complete key.
  std::optional<Key> take();

  /// How long to wait for the rest of an escape sequence; nothing when none is begun.
  std::optional<std::chrono::milliseconds> patience() const;

  /// The rest did not come: what is begun was a lone Esc, or is dropped.
  void timeOut();

 private:
  void feedByte(char byte);
  void feedSequence(char byte);
  void feedUtf8(unsigned char byte);
  void finishSequence();

  std::deque<Key> keys_;
  std::string sequence_;
  char32_t character_ = 0;
  int continuationsDue_ = 0;
  bool afterReturn_ = false;
};

}  // namespace suite
