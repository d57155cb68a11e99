/*
 * Drives the inbreeding program by typed keys and compares its screens, cursor, colours and files
 * with what a breeder should see. A run goes from the countdown to the table of coefficients and
 * on to the graph, whose A, P and O lead to the additional figures, the printout and OPTIONS. The
 * typed strings depend on that order: one Enter too few or too many puts every later key at the
 * wrong question. Expected coefficients are worked out from small pedigrees in which parents are
 * given by number and 0 stands for one not recorded.
 */
#include "tests/inbreeding/inbreeding_test.h"

namespace suite::test {
namespace {

using InbreedingRun = InbreedingTest;
using Additional = InbreedingTest;

// The printout spaces these heads differently, so its test spells them out instead of using this
// string.
const std::string columnHeads = "    No.                    Individual                 CI";

/// A line that is bred to itself until F is 1 as nearly as single precision can tell.
std::string selfedLine() {
  // Pair n makes individual n + 1 a child of n on both sides, and the first pair, 0 and 0, is the
  // founder. After k selfings F is 1 - 1/2^k. In single precision the diagonal cell, 1 + F,
  // becomes exactly 2 at the 24th selfing, so the 29 here leave a margin.
  std::vector<std::pair<int, int>> parents;
  for (int parent = 0; parent < 30; ++parent) {
    parents.emplace_back(parent, parent);
  }
  return dogList(parents);
}

// 5 comes from full sibs, so its F is .25. 7 is out of 5 and 6, and 6 is a child of 3: the cell
// for 5 and 3 is (1 + .5) / 2 = .75, that for 5 and 6 is .375, and F of 7 is half of it, .1875.
TEST_F(InbreedingRun, CountsDownThenShowsTheCoefficientsAndTheGraph) {
  runOn(dogList({{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {3, 0}, {5, 6}}));
  // The countdown has to be looked for in the transcript, because by now the screen holds just its
  // last row. The time differs from run to run, so a pattern stands in for it below.
  EXPECT_THAT(transcript(), ::testing::ContainsRegex(
                                "Please wait until checker reaches zero \\. \\. \\.\\s+7\\s+6\\s+5"
                                "\\s+4\\s+3\\s+2\\s+1\\s+0\\s+0   Completed"));
  EXPECT_THAT(screen(), ::testing::MatchesRegex(
                            "0   Completed\n\nComputer time for analysis:  [0-9.][0-9.E-]*"
                            "  mins\\.\n\nPress Enter for results"));
  type("\n");
  Lines rows{blanks(15) + "INBREEDING COEFFICIENTS for INDIVIDUALS", "", columnHeads, ""};
  // Coefficients below 1 are shown without a zero before the point.
  for (int number = 1; const char* coefficient : {"0", "0", "0", "0", ".25", "0", ".1875"}) {
    const std::string digit = std::to_string(number++);
    rows.push_back(columns({{6, digit}, {18, "Dog " + digit}, {55, coefficient}}));
  }
  EXPECT_EQ(screen(), joinRows(rows) + "\n\nPress Enter for graph");
  type("\n");
  EXPECT_EQ(screen(),
            screenOf({{2, 1, "Inbreeding coefficient for Dog 7: 18.75  per cent"},
                      {6, 14, repeated("▀", 9)},
                      {7, 13, "|________________________|________________________|"},
                      {8, 13, "0                       50                       100"},
                      {10, 26, "Percentage Scale of Inbreeding"},
                      {14, 1, "Scale:-"},
                      {16, 1, "Absence of inbreeding = 0 per cent"},
                      {18, 1, "Completely inbred = 100 per cent"},
                      {21, 1, "ADDITIONAL information, PRINT the CI values or return to OPTIONS"},
                      {23, 25, "(Enter A, P or O)"}}));
  // The bar and its scale differ in colour, so a comparison of text alone would miss a mix-up.
  EXPECT_EQ(colourAt({6, 14}), colour::lightRed);
  EXPECT_EQ(colourAt({7, 13}), colour::lightGreen);
  EXPECT_EQ(cursor(), (Position{23, 43}));
}

// The percentage is rounded before it is halved, and the half is then cut: 18.75 gives 19 and 9
// blocks, 25 gives 12. Halving 37.5 directly and cutting would give 18 instead of 19. The last
// list also shows that the order of individuals does not matter: 4 is out of 2 and its child 1, so
// F is .25.
TEST_F(InbreedingRun, TheBarIsHalfTheRoundedPercentageOfTheLastIndividual) {
  const std::pair<std::string, int> cases[] = {
      {unrelatedDogs(1), 0},
      {selfedLine(), 50},
      {fullSibMating() + dogList({{3, 4}, {5, 6}}), 19},  // 37.5 rounds to 38
      {dogList({{2, 3}, {0, 0}, {0, 0}, {2, 1}}), 12},    // 1 comes before its parents
  };
  for (const auto& [list, length] : cases) {
    graphOf(list);
    EXPECT_EQ(row(6), joinRows({blanks(13) + repeated("▀", length)}));
  }
}

// Four rows of heads and 18 individuals end at row 22. With exactly 18 the pause still comes, and
// the next page has heads but no rows.
TEST_F(InbreedingRun, TheListPausesAfter18AndRepeatsItsHeads) {
  runOn(unrelatedDogs(18));
  type("\n");
  EXPECT_THAT(row(22), HasSubstr("Dog 18"));
  EXPECT_EQ(row(24), "Press Enter to continue");
  type("\n");
  EXPECT_EQ(screen(), columnHeads + "\n\n\nPress Enter for graph");
}

// In the second list 1 descends from 2 without being its own ancestor, so 2 is the one to be
// named. The file must come through the refusal unchanged, so that the user can still correct it.
// An empty list goes back to OPTIONS without a message.
TEST_F(InbreedingRun, AListThatCannotBeRunIsExplainedAndKept) {
  const std::pair<std::string, std::string> cases[] = {
      {dogList({{0, 0}, {1, 3}}), "Individual 2 has a parent outside the list"},
      {dogList({{2, 0}, {0, 2}}), "Individual 2 is its own ancestor"},
      {unrelatedDogs(201), "The list is full: it can hold no more than 200 individuals"}};
  for (const auto& [list, message] : cases) {
    runOn(list);
    EXPECT_EQ(screen(), message + "\n\nPress Enter to return to OPTIONS");
    type("\n");
    EXPECT_EQ(barHeading(), "OPTIONS");
    EXPECT_EQ(files.read("AAAAA"), list);
  }
  runOn("");
  EXPECT_EQ(barHeading(), "OPTIONS");
}

// The new list has two individuals, and Pup is given parents 3 and 4. Those numbers existed in the
// five of the run before, so anything left over from it would let the fault pass.
TEST_F(InbreedingRun, ALaterRunSeesNothingOfAnEarlierOneAndCheckCanMendIt) {
  graphOf(fullSibMating());
  type("o\n\n\nSire\n\n\n\nyPup\n\n3\n4\nnc\n");
  EXPECT_EQ(row(1), "Individual 2 has a parent outside the list");
  // The correction gives Pup parents 1 and -1. As -1 means no parent, the list can now be run and
  // F is 0.
  type("\nb\n\n\n\n\n1\n-1\nr\n\n");
  EXPECT_EQ(row(2), "Inbreeding coefficient for Pup: 0  per cent");
}

// The 5 of the mating and 46 unrelated dogs make 51, one more than a page of the printout holds.
TEST_F(InbreedingRun, ThePrintoutPausesAfter50AndCanBeDeclined) {
  graphOf(fullSibMating() + unrelatedDogs(46));
  type("p");
  EXPECT_EQ(screen(), "\nReady to print (Y or N)");
  EXPECT_EQ(cursor(), (Position{2, 25}));
  type("n");
  EXPECT_EQ(barHeading(), "OPTIONS");
  EXPECT_FALSE(files.has("LPT1"));

  // The four Enters after the one that starts the run are for the results, two pauses in a list of
  // 51, and the graph.
  type("c\n\n\n\n\npy");
  EXPECT_EQ(row(3), "Press Enter to continue");
  // Six rows of heads come before the 50 individuals, which is why individual 5 is found at index
  // 10 below.
  ASSERT_EQ(printed().size(), 6U + 50);
  EXPECT_THAT(files.read("LPT1"),
              StartsWith(blanks(9) + "QUILLAMOR\r\n\r\n" + blanks(15) +
                         "INBREEDING COEFFICIENTS for INDIVIDUALS\r\n\r\n"
                         "         No.                Individual                 CI\r\n\r\n"));
  EXPECT_EQ(printed()[10], columns({{11, "5"}, {19, "Dog 5"}, {56, ".25 "}}));
  type("\n");
  // Individual 51 is called Dog 46 because the two joined lists number their names separately.
  EXPECT_EQ(printed().back(), columns({{11, "51"}, {19, "Dog 46"}, {56, "0 "}}));
  EXPECT_EQ(screen(), "\nADDITIONAL information or return to OPTIONS (A or O)");
  EXPECT_EQ(cursor(), (Position{2, 55}));
  type("a");
  EXPECT_EQ(row(3), "INBREEDING");
}

// The average is 1 - (1 - F)^(1/n). With F = .25 and n = 2 the root of .75 is .8660254, which
// leaves 13.39746 per cent, and the decline is shown as that root in per cent.
TEST_F(Additional, TheFiguresSpreadTheCoefficientOverTheGenerations) {
  graphOf(fullSibMating());
  type("a");
  EXPECT_EQ(screen(), "\n\nINBREEDING\n\nEnter No. of generations of inbreeding");
  type("2\n");
  EXPECT_EQ(
      screen(),
      screenOf({{2, 1, "INBREEDING"},
                {5, 1, "Total inbreeding for Dog 5 :  25 per cent"},
                {7, 1, "Average inbreeding per generation:  13.39746 per cent"},
                {9, 1, "Relative decline in heterozygosity per generation:  86.60254 per cent"},
                {11, 1, "No, of generations assessed:  2"},
                {15, 1, "Save as a record (Y or N)"}}));
  EXPECT_EQ(cursor(), (Position{15, 27}));
  type("n");
  EXPECT_EQ(screen(), "\n\nCalculate GENETIC RELATIONSHIPS or return to OPTIONS (Y or O)");
  EXPECT_EQ(cursor(), (Position{3, 63}));
  type("o");
  EXPECT_EQ(barHeading(), "OPTIONS");
}

TEST_F(Additional, TheFiguresHoldAtTheExtremes) {
  // F is .5 here. Half a generation gives 1 - .5^2 = .75, and -1 generations give 1 - .5^-1 = -1,
  // hence -100 and 200 per cent.
  const std::string halfInbred = dogList({{0, 0}, {1, 1}});
  // The columns are list, generations, average and decline. The blank before a number that is not
  // negative belongs to the expected text and is typed as well. The selfed line needs F of exactly
  // 1: a remainder of 2^-29 would have a cube root of about .001 and spoil the 100.
  const std::string cases[][4] = {{unrelatedDogs(1), " 7", " 0", " 100"},
                                  {selfedLine(), " 3", " 100", " 0"},
                                  {fullSibMating(), " 1", " 25", " 75"},
                                  {halfInbred, " .5", " 75", " 25"},
                                  {halfInbred, "-1", "-100", " 200"}};
  for (const auto& [list, generations, average, decline] : cases) {
    graphOf(list);
    type("a" + generations + "\n");
    EXPECT_THAT(row(7), EndsWith(": " + average + " per cent"));
    EXPECT_THAT(row(9), EndsWith(": " + decline + " per cent"));
    EXPECT_THAT(row(11), EndsWith(": " + generations));
  }
}

TEST_F(Additional, GenerationsThatGiveNoFiguresAreRefused) {
  // The last gives a fraction that single precision can hold, but not as a percentage.
  for (const std::string typed : {"", "0", "32768", "-.001", "-.0033"}) {
    // Every entry gets a fresh run, so a refusal cannot be left over from the one before. For
    // -.001 the power is .75^-1000, about 10^125, which overflows; for -.0033 it is about 7E37,
    // which fits until it is multiplied by 100.
    graphOf(fullSibMating());
    type("a" + typed + "\n");
    EXPECT_EQ(row(6), "Redo from start") << typed;
  }
}

TEST_F(Additional, RelationshipsAreGivenOnlyWithinTheList) {
  graphOf(fullSibMating());
  // 4.5 is echoed as typed but looked up as 4: the answer .5 is that of the full sibs 3 and 4,
  // whereas 3 and 5 would give about .67.
  type("a1\nny3\n4.5\n");
  EXPECT_EQ(screen(), screenOf({{2, 1, "GENETIC RELATIONSHIP BETWEEN INDIVIDUALS"},
                                {5, 1, "Enter No. of first individual 3"},
                                {7, 1, "Enter NO. of second individual 4.5"},
                                {9, 1, "Genetic relationship between 3 and 4.5 =  .5"},
                                {12, 1, "Another RELATIONSHIP or Return to OPTIONS (R or O)"}}));
  EXPECT_EQ(cursor(), (Position{12, 52}));
  // 6 is beyond the five individuals and -1 is below them. Each refusal asks the same question
  // again one row lower, which moves the answer to row 13.
  type("r6\n5\n-1\n5\n");
  EXPECT_EQ(row(6), "Redo from start");
  EXPECT_EQ(row(10), "Redo from start");
  EXPECT_EQ(row(13), "Genetic relationship between 5 and 5 =  1");
  // The three ways out are O at the closing question, an empty first number, and 0 as the second
  // number. The keys at the end of the loop run the list again and stop at the first number, ready
  // for the next way.
  for (const std::string leaving : {"o", "\n", "1\n0\n"}) {
    type(leaving);
    EXPECT_EQ(barHeading(), "OPTIONS");
    type("c\n\n\na1\nny");
  }
}

}  // namespace
}  // namespace suite::test
