/*
 * Asks for an animal's name, offers another try when it isn't found, and writes the two lines that
 * head its page. The lines go to a TextOutput, so one function serves both console and printer,
 * and only the gap differs.
 */
#include "common/console/typed_entry.h"
#include "common/screens/answers.h"
#include "shows/screens.h"

namespace suite::plq {

std::string askName(Console& console, std::string_view heading) {
  console.at({8, 1}).heading(heading);
  return askText(console, "Enter Name: ");
}

Screen askToTryAgain(Console& console, Screen again) {
  const char answer =
      keyAnswer(console.at({10, 1}), "Cannot find name - Try again  or Options (T or O) ", "to");
  // Any answer but "t" goes to Options, so `again` is used for that one letter alone.
  return answer == 't' ? again : Screen::Options;
}

void writeParticulars(TextOutput& out, const ShowNameRecord& animal, int gap) {
  out.line(animal.name, Column{38}, "Sex: ", animal.sex, Column{60}, "Born: ", animal.born);
  out.emptyLines(gap);
  out.line(Column{35}, "Colour: ", animal.colour, Column{56}, "Breed No: ", animal.breedNo);
  out.emptyLines(gap);
}

}  // namespace suite::plq
