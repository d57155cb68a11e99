/*
 * Holds the steps that several literature screens share: the head above a bar, the questions that
 * build a Selection, the text of one reference and the notice for a search without hits. They work
 * on the console and the database of the current run.
 */
#include "common/console/typed_entry.h"
#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "literature/screens.h"

namespace suite::cva {

// The database must be open, as its path and count are read without a test.
void showMenuHead(Literature& run) {
  showMenuTitle(run.console, 34, titleLine);
  DatabaseHeader{}.show(run.console, run.database->path, run.references().count());
}

Selection RangeScreen::ask(Literature& run) const {
  Console& console = run.console;
  const int count = run.references().count();
  console.heading(Column{headingColumn}, heading);
  console.paragraph("No. of records ", count);
  const RecordRange range = askRange(console, "Commence with record No. ", lastPrompt, count);

  // An empty prompt means that the screen does not have this question, and gives an empty answer
  // without touching the console.
  const auto askIfAny = [&](std::string_view prompt) {
    if (prompt.empty()) {
      return std::string{};
    }
    console.line();
    return askText(console, prompt);
  };
  const std::string caption = askIfAny(captionPrompt);
  const std::string query = askIfAny(queryPrompt);
  // Without a caption question the head line shows the query itself.
  return {range, rule, query, captionPrompt.empty() ? query : caption};
}

void writeReferenceLine(TextOutput& out, RecordNumber number, const LiteratureRecord& reference) {
  // Only blanks are trimmed: a field that was never typed into keeps its width in NULs.
  out.paragraph(number, Column{11}, reference.names1.trimmed(), " ", reference.names2.trimmed(),
                "  ", reference.date, " ", reference.title1.trimmed(), " ",
                reference.title2.trimmed(), " ", reference.title3.trimmed(), "  ",
                reference.source.trimmed());
}

Screen notFoundNotice(Console& console, std::string_view query) {
  console.lineIn(colour::blinkingYellow, "Cannot find ", query, " - check spelling");
  console.line();
  keyAnswer(console, "Press O to return to Options", "o");
  return Screen::Options;
}

}  // namespace suite::cva
