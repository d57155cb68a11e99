#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace suite {

/// What each byte of code page 437 looks like. All text in the suite is in this code page.
inline constexpr std::u32string_view codePage437 =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(codePage437.size() == 256);

/// The byte that is drawn as `shape`, which the code page must have.
constexpr char glyph(char32_t shape) {
  return shape == U' ' ? ' ' : static_cast<char>(codePage437.find(shape));
}

/// The bytes that are drawn as `shapes`.
std::string glyphs(std::u32string_view shapes);

/// The byte for a typed character. The shapes below the blank cannot be typed: a printer would
/// take their bytes as control codes.
std::optional<char> typedByte(char32_t character);

/// Appends the shape of `byte` in UTF-8. It is never a control code.
void appendUtf8(std::string& out, char byte);

std::string toUtf8(std::string_view text);

}  // namespace suite
