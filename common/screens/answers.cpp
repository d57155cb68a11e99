/*
 * Turns single key presses into answers. The prompting forms and the exit question all end in the
 * first `keyAnswer`, which loops until a wanted letter comes.
 */
#include "common/screens/answers.h"

#include "common/records/text.h"

namespace suite {

char keyAnswer(Console& console, std::string_view letters) {
  for (;;) {
    // A key that stands for no character becomes a blank, which is ignored as long as `letters`
    // holds none.
    const char letter = toLower(characterOf(console.waitForKey()).value_or(' '));
    if (letters.find(letter) != letters.npos) {
      return letter;
    }
  }
}

char keyAnswer(Console& console, std::string_view prompt, std::string_view letters,
               std::optional<Position> cursorAt) {
  console.line(prompt);
  if (cursorAt) {
    console.at(*cursorAt);
  }
  return keyAnswer(console, letters);
}

bool askYesOrNo(Console& console, std::string_view prompt, std::optional<Position> cursorAt) {
  return keyAnswer(console, prompt, "yn", cursorAt) == 'y';
}

bool exitConfirmation(Console& console) {
  // Esc leads here from anywhere: from an entry box's colours, or from inside a text window.
  console.setColour(colour::lightGreen);
  console.setWindow(wholeScreen);
  console.clear();
  console.at({10, 5}).lineIn(colour::blinkingGreen, "Are you sure (Y or N) ");
  // Only Y gets past this. After N the question is still on the screen, so the caller has to draw
  // its own again.
  if (keyAnswer(console, "yn") == 'n') {
    return false;
  }
  console.setColour(colour::lightGrey);
  console.clear();
  return true;
}

}  // namespace suite
