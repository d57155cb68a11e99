/*
 * Feeds terminal input to a KeyDecoder and compares the keys taken out, first for complete input
 * and then for sequences that break off and need the time-out.
 */
#include "common/platform/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace suite {
namespace {

using Keys = std::vector<Key>;

Keys takeAll(KeyDecoder& decoder) {
  Keys keys;
  while (const auto key = decoder.take()) {
    keys.push_back(*key);
  }
  return keys;
}

TEST(KeyDecoder, GivesTheSameKeysWhetherTheBytesComeTogetherOrOneByOne) {
  // \r\n counts as one Enter, so those five bytes give four. Unknown sequences and characters such
  // as € give no key, and a broken UTF-8 byte does not swallow the x behind it.
  const std::pair<std::string_view, Keys> cases[] = {
      {"\033[A\033OA\033[B\033OB", {Key::Up, Key::Up, Key::Down, Key::Down}},
      {"\033[H\033OH\033[1~\033[7~", Keys(4, Key::Home)},
      {"\033[F\033OF\033[4~\033[8~", Keys(4, Key::End)},
      {"\033[5~\033[6~", {Key::PageUp, Key::PageDown}},
      {"\033[C\033[15;2~\033OP\033[[A\033[5$x", {keyOf('x')}},
      {"\r\n\n\r\r", Keys(4, Key::Enter)},
      {"\b\x7f", Keys(2, Key::Backspace)},
      {"\x03\x1c\x1a", Keys(3, Key::Other)},
      {"éüñ", {keyOf('\x82'), keyOf('\x81'), keyOf('\xA4')}},
      {"€♀😀\x80\xc3x", {keyOf('x')}},
      {"\033y\033\033[A", {Key::Esc, keyOf('y'), Key::Esc, Key::Up}},
      {"\033[27u\033[27;1u\033[27;65u", {Key::Esc, Key::Esc, Key::ModifiedEsc}},
  };
  for (const auto& [bytes, keys] : cases) {
    KeyDecoder decoder;
    decoder.feed(bytes);
    EXPECT_EQ(takeAll(decoder), keys) << bytes;
    // The same decoder goes on, so anything left from the first feed would show up here.
    for (const char byte : bytes) {
      decoder.feed({&byte, 1});
    }
    EXPECT_EQ(takeAll(decoder), keys) << bytes;
    EXPECT_FALSE(decoder.patience());
  }
}

TEST(KeyDecoder, TellsALoneEscByTheTimeOut) {
  // An unfinished \033[1; is dropped whole, whereas \033O becomes the two keys Esc and O.
  const std::pair<std::string_view, Keys> cases[] = {
      {"\033", {Key::Esc}}, {"\033O", {Key::Esc, keyOf('O')}}, {"\033[1;", {}}};
  for (const auto& [bytes, keys] : cases) {
    KeyDecoder decoder;
    decoder.feed(bytes);
    EXPECT_EQ(takeAll(decoder), Keys{});
    EXPECT_TRUE(decoder.patience());
    decoder.timeOut();
    EXPECT_EQ(takeAll(decoder), keys) << bytes;
  }
}

}  // namespace
}  // namespace suite
