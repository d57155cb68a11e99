/*
 * Sorts terminal bytes into plain characters, UTF-8 characters and escape sequences, and queues
 * the resulting keys. While sequence_ is non-empty, its first byte is Esc and new bytes go to the
 * sequence; otherwise they are decoded singly. Half-read input stays in the members between calls
 * to feed. A caller drains take, then waits no longer than patience before calling timeOut.
 */
#include "common/platform/key_decoder.h"

#include <utility>

#include "common/platform/code_page.h"

namespace suite {
namespace {

using namespace std::chrono_literals;

constexpr char escape = '\x1b';
constexpr char del = '\x7f';

/// What follows the Esc, in the forms of xterm, rxvt, tmux and the Linux console.
constexpr std::pair<std::string_view, Key> sequences[] = {
    {"[A", Key::Up},      {"OA", Key::Up},        {"[B", Key::Down},  {"OB", Key::Down},
    {"[H", Key::Home},    {"OH", Key::Home},      {"[1~", Key::Home}, {"[7~", Key::Home},
    {"[F", Key::End},     {"OF", Key::End},       {"[4~", Key::End},  {"[8~", Key::End},
    {"[5~", Key::PageUp}, {"[6~", Key::PageDown}, {"[27u", Key::Esc}, {"[27;1u", Key::Esc},
};

bool endsSequence(std::string_view sequence) {
  // The Linux console sends F1 to F5 as Esc [ [ and a letter; rxvt ends shifted keys with $.
  if (sequence.size() <= 2 || sequence == "\x1b[[") {
    // The introducers [ and O are themselves at or above '@', so without this test they would end
    // the sequence at once.
    return false;
  }
  return sequence.back() >= '@' || sequence.back() == '$';
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes) {
  for (const char byte : bytes) {
    if (sequence_.empty()) {
      feedByte(byte);
    } else {
      feedSequence(byte);
    }
  }
}

std::optional<Key> KeyDecoder::take() {
  if (keys_.empty()) {
    return std::nullopt;
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<std::chrono::milliseconds> KeyDecoder::patience() const {
  if (sequence_.empty()) {
    return std::nullopt;
  }
  // A single Esc may be the key itself, so it is settled sooner than a sequence that is clearly
  // under way.
  return sequence_.size() == 1 ? 100ms : 1000ms;
}

void KeyDecoder::timeOut() {
  // The sequence must be emptied first, so that feed below treats the second byte as plain: Esc
  // and [ become the keys Esc and '['.
  const std::string begun = std::exchange(sequence_, {});
  if (begun.size() == 1 || begun.size() == 2) {
    keys_.push_back(Key::Esc);
    feed(begun.substr(1));
  }
}

void KeyDecoder::feedByte(char byte) {
  // The LF of a CR LF pair adds no second Enter, even when the two arrive in separate reads.
  const bool afterReturn = std::exchange(afterReturn_, byte == '\r');
  if (static_cast<unsigned char>(byte) >= 0x80) {
    feedUtf8(static_cast<unsigned char>(byte));
    return;
  }
  continuationsDue_ = 0;
  if (byte == escape) {
    sequence_ = escape;
  } else if (byte == '\r' || byte == '\n') {
    if (byte == '\r' || !afterReturn) {
      keys_.push_back(Key::Enter);
    }
  } else if (byte == '\b' || byte == del) {
    keys_.push_back(Key::Backspace);
  } else {
    keys_.push_back(byte < ' ' ? Key::Other : keyOf(byte));
  }
}

void KeyDecoder::feedSequence(char byte) {
  const bool belongs =
      sequence_.size() == 1 ? byte == '[' || byte == 'O' : byte >= ' ' && byte <= '~';
  if (!belongs) {
    // The byte that breaks a sequence is not lost: Esc then x gives both keys, and a second Esc
    // begins a new sequence.
    timeOut();
    feedByte(byte);
    return;
  }
  sequence_ += byte;
  if (endsSequence(sequence_)) {
    finishSequence();
  }
}

void KeyDecoder::finishSequence() {
  const std::string body = std::exchange(sequence_, {}).substr(1);
  for (const auto& [form, key] : sequences) {
    if (body == form) {
      keys_.push_back(key);
      return;
    }
  }
  // The table must be searched first, since "[27;1u" also fits this pattern but is a plain Esc.
  // Other unknown sequences yield no key.
  if (body.starts_with("[27;") && body.ends_with('u')) {
    keys_.push_back(Key::ModifiedEsc);
  }
}

void KeyDecoder::feedUtf8(unsigned char byte) {
  if (byte >= 0xC0) {
    continuationsDue_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    // The mask strips the length bits of the lead byte. For C3 A9 it leaves 3, and 3 << 6 | 0x29
    // gives E9.
    character_ = byte & (0x3FU >> continuationsDue_);
  } else if (continuationsDue_ > 0) {
    character_ = character_ << 6 | (byte & 0x3FU);
    if (--continuationsDue_ == 0) {
      if (const auto typed = typedByte(character_)) {
        keys_.push_back(keyOf(*typed));
      }
    }
  }
}

}  // namespace suite
