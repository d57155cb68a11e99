#pragma once

#include <optional>

namespace suite {

/// A key press. Values below 256 are characters of code page 437.
enum class Key {
  Enter = 256,
  Backspace,
  Esc,
  /// Esc, reported together with Shift, Ctrl, Alt or a lock. The Esc trap lets it pass.
  ModifiedEsc,
  Up,
  Down,
  PageUp,
  PageDown,
  Home,
  End,
  /// A control key that means nothing to any screen.
  Other,
};

constexpr Key keyOf(char character) {
  return static_cast<Key>(static_cast<unsigned char>(character));
}

/// The character that `key` types, if it types one.
constexpr std::optional<char> characterOf(Key key) {
  if (key >= Key::Enter) {
    return std::nullopt;
  }
  return static_cast<char>(key);
}

}  // namespace suite
