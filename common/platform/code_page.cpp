/*
 * Converts between Unicode shapes and code page 437 bytes by their index in the `codePage437`
 * table.
 */
#include "common/platform/code_page.h"

namespace suite {

std::string glyphs(std::u32string_view shapes) {
  std::string text;
  for (const char32_t shape : shapes) {
    text += glyph(shape);
  }
  return text;
}

std::optional<char> typedByte(char32_t character) {
  // The search starts at index 32, the blank, which passes over the shapes below it. Byte 127 is
  // drawn as a house but is the control code DEL.
  const std::size_t byte = codePage437.find(character, ' ');
  if (byte == codePage437.npos || byte == 127) {
    return std::nullopt;
  }
  return static_cast<char>(byte);
}

void appendUtf8(std::string& out, char byte) {
  const char32_t shape = codePage437[static_cast<unsigned char>(byte)];
  if (shape < 0x80) {
    out += static_cast<char>(shape);
    return;
  }
  // Byte 130 is é, U+00E9, and becomes C3 A9. The table has no shape that needs more than three
  // bytes.
  if (shape < 0x800) {
    out += static_cast<char>(0xC0 | shape >> 6);
  } else {
    out += static_cast<char>(0xE0 | shape >> 12);
    out += static_cast<char>(0x80 | (shape >> 6 & 0x3F));
  }
  out += static_cast<char>(0x80 | (shape & 0x3F));
}

std::string toUtf8(std::string_view text) {
  std::string out;
  for (const char byte : text) {
    appendUtf8(out, byte);
  }
  return out;
}

}  // namespace suite
