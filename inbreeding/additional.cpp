// The additional information after a run: figures per generation, and genetic relationships.

#include "common/screens/answers.h"
#include "common/screens/number_questions.h"
#include "inbreeding/generation_figures.h"
#include "inbreeding/screens.h"

namespace suite::qml {
namespace {

// Accepts a number only if it fits 16 bits and figuresPerGeneration has a result for it, so 0 is
// asked again.
float askGenerations(Console& console, float inbreeding) {
  console.at({3, 1}).paragraph("INBREEDING");
  return askNumber(console, "Enter No. of generations of inbreeding ", [inbreeding](float typed) {
    return fitsInt16(typed) && figuresPerGeneration(inbreeding, typed).has_value();
  });
}

/// `generations` is as it was typed: the record holds it rounded.
void showFigures(Console& console, const InbreedingRecord& record, float generations) {
  console.clear();
  console.at({2, 1}).line("INBREEDING");
  console.at({5, 1}).paragraph("Total inbreeding for ", record.name.trimmed(), " : ",
                               percent(record.totalInbreeding), "per cent");
  console.paragraph("Average inbreeding per generation: ", percent(record.averageInbreeding),
                    "per cent");
  console.paragraph("Relative decline in heterozygosity per generation: ",
                    percent(record.relativeDecline), "per cent");
  console.line("No, of generations assessed: ", generations);
}

}  // namespace

// Works out the figures for the individual examined, shows them and offers to save them. Saving
// hands over to saveRecord, which picks the next screen itself; otherwise the user goes on to
// relationships or back to the options.
Screen figures(Calculator& run) {
  Console& console = run.console;
  const float inbreeding = run.examinedInbreeding();
  const float generations = askGenerations(console, inbreeding);
  // This has a value because askGenerations accepted the number through the same call with the
  // same inbreeding.
  const GenerationFigures perGeneration = *figuresPerGeneration(inbreeding, generations);
  InbreedingRecord record{.name = run.examined().name};
  record.totalInbreeding = inbreeding;
  record.averageInbreeding = perGeneration.averageInbreeding;
  // The figures are worked out with the number as typed and only the record is rounded: 2.4
  // generations divide by 2.4 but are saved as 2.
  record.generations = roundToWhole(generations);
  record.relativeDecline = perGeneration.relativeDecline;

  showFigures(console, record, generations);
  // The prompt is 26 characters long, so column 27 is the cell just after it.
  if (askYesOrNo(console.at({15, 1}), "Save as a record (Y or N) ", Position{15, 27})) {
    return saveRecord(run, record);
  }
  console.clear();
  const char answer = keyAnswer(console.at({3, 1}),
                                "Calculate GENETIC RELATIONSHIPS or return to OPTIONS (Y or O) ",
                                "yo", Position{3, 63});
  return answer == 'y' ? Screen::Relationship : Screen::Options;
}

// Needs `run.table` to be filled already, as it is read here without being built. Both numbers are
// held to the length of the list, and 0 or Enter alone at either question returns to the options.
Screen relationship(Calculator& run) {
  Console& console = run.console;
  console.at({2, 1}).line("GENETIC RELATIONSHIP BETWEEN INDIVIDUALS");
  console.emptyLines(2);
  const auto first = askExistingRecord(console, "Enter No. of first individual ", run.listCount());
  if (!first) {
    return Screen::Options;
  }
  console.line();
  const auto second =
      askExistingRecord(console, "Enter NO. of second individual ", run.listCount());
  if (!second) {
    return Screen::Options;
  }
  console.line();
  console.line("Genetic relationship between", *first, "and", *second, "= ",
               run.table->relationship(first->whole(), second->whole()));
  console.emptyLines(2);
  // The row is taken from the cursor because refused answers to the questions above can push the
  // text further down. Column 52 follows the 51 characters of the prompt.
  const char answer = keyAnswer(console, "Another RELATIONSHIP or Return to OPTIONS (R or O) ",
                                "ro", Position{console.cursor().row, 52});
  return answer == 'r' ? Screen::Relationship : Screen::Options;
}

}  // namespace suite::qml
