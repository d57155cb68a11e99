/*
 * Draws the three-generation tree at fixed places on the screen and asks which record to go to
 * next. The caller's callback writes each ancestor, so this code knows only the layout.
 */
#include "common/pedigree/mini_pedigree.h"

#include <algorithm>
#include <utility>

#include "common/console/typed_entry.h"
#include "common/screens/number_questions.h"

namespace suite {
namespace {

// In order from the top row down, not by number. The column follows the generation, and each
// position stands between its parents: 4 in row 5, with 8 and 9 in rows 4 and 6.
constexpr std::pair<PedigreePosition, Position> places[] = {
    {8, {4, 43}},  {4, {5, 30}},   {9, {6, 43}},   {2, {8, 15}},   {10, {10, 43}},
    {5, {11, 30}}, {11, {12, 43}}, {12, {15, 43}}, {6, {16, 30}},  {13, {17, 43}},
    {3, {19, 15}}, {14, {21, 43}}, {7, {22, 30}},  {15, {23, 43}},
};

}  // namespace

void drawMiniPedigree(Console& console, const std::function<void(PedigreePosition)>& showAncestor) {
  console.at({8, 1}).line("Sire's line:");
  console.lineIn(colour::lightRed, "------ ----");
  console.at({13, 1}).lineIn(colour::yellow, Repeat{29, '_'});
  console.at({19, 1}).line("Dam's line:");
  console.lineIn(colour::lightRed, "----- ----");
  for (const auto& [position, place] : places) {
    console.at(place);
    showAncestor(position);
  }
}

std::optional<RecordNumber> askWhereToWalk(Console& console, int count) {
  const float typed =
      askNumber(console.at({25, 1}), "Select ancestor's No. or Enter to return to options ",
                [count](float number) { return number < 0 || isWithinReach(number, count); });
  // A negative answer is accepted as a way out: -3 becomes 0 here, and so gives nothing.
  const RecordNumber number{std::max(typed, 0.0F)};
  return number.whole() == 0 ? std::nullopt : std::optional{number};
}

}  // namespace suite
