/*
 * Draws a program's opening screen in layers: the frame, the publisher lines and then the
 * program's own block. The frame has to come first because it clears the screen.
 */
#include "common/screens/title_screen.h"

#include "common/platform/code_page.h"

namespace suite {

void drawTitleFrame(Console& console) {
  constexpr Repeat edge{78, glyph(U'═')};
  constexpr char side = glyph(U'║');
  console.clear();
  console.setColour(colour::lightBlue);
  console.line(glyph(U'╔'), edge, glyph(U'╗'));
  for (int row = 2; row <= 22; ++row) {
    // Column 80 lies under the right corner: one corner, 78 edge characters and the other corner.
    console.line(side, Column{80}, side);
  }
  console.line(glyph(U'╚'), edge, glyph(U'╝'));
}

void drawPublisherLines(Console& console) {
  console.setColour(colour::lightCyan);
  console.at({3, 7}).line(publisherLine);
  console.at({5, 28}).line(versionLine);
}

void drawTitleBlock(Console& console, const std::vector<TitleText>& block) {
  for (const TitleText& row : block) {
    console.at(row.at).lineIn(row.colour, row.text);
  }
}

void drawTitleScreen(Console& console, const std::vector<TitleText>& block) {
  drawTitleFrame(console);
  drawPublisherLines(console);
  drawTitleBlock(console, block);
}

}  // namespace suite
