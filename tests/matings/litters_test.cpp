/*
 * Checks the summary of an individual's litters, on the screen and on paper. A name and a sex
 * choose the matings, a row is shown for each, and the count, total and average follow. Names are
 * compared whole and without regard to case, and the sex decides whether the sire or the dam is
 * read.
 */
#include "tests/matings/matings_test.h"

namespace suite::test {
namespace {

using Litters = MatingsTest;

// As a female, Bella matches records 1, 3 and 6. Record 2 has the name as sire, record 4 has a
// blank before it and record 5 has a longer name, so these must be left out.
const std::vector<Mating> matings = {
    {"Rex", "Bella", 5, "1/2/20"},  {"Bella", "Jo", 7, "2/2/20"},    {"Max", "BELLA", 0, "3/4/21"},
    {"Max", " Bella", 1, "4/4/21"}, {"Max", "Bellamy", 2, "5/4/21"}, {"Tom", "bella", 9, "5/6/22"}};

const std::string columnHeads =
    columns({{9, "Litters"}, {23, "Young"}, {44, "Partner"}, {61, "Born"}});

std::string litterRow(const char* record, const char* young, const char* partner,
                      const char* born) {
  return columns({{12, record}, {25, young}, {37, partner}, {59, pad(born, 10)}});
}

TEST_F(Litters, AreFoundByTheWholeNameInTheFieldOfThatSex) {
  open(matings);
  type("e\ng\n bella\n");
  EXPECT_EQ(screen(), screenOf({{1, 28, "LITTERS from INDIVIDUAL"},
                                {3, 1, "Enter individual's short name:  bella"},
                                {5, 1, "Male or female (M or F)"}}));
  type("f");
  EXPECT_EQ(prompt(), "Press Enter to continue ");
  type("\n");
  // The young are 5 + 0 + 9 = 14 over 3 litters, which gives 4.666667, so a litter without young
  // still counts. The blank typed before the name is dropped.
  EXPECT_EQ(screen(),
            joinRows({"Litters from individual:  BELLA", "", columnHeads, "",
                      litterRow("1", "5", "Rex", "1/2/20"), litterRow("3", "0", "Max", "3/4/21"),
                      litterRow("6", "9", "Tom", "5/6/22"), "", "Press Enter to continue", "",
                      "No. litters  3   Total young  14   Average litter  4.666667", "",
                      "Another individual's litters (Y or N)"}));
  type("ybella\nm");
  EXPECT_EQ(prompt(), "Press Enter to continue");
  type("\n");
  EXPECT_EQ(row(9), "No. litters  1   Total young  7   Average litter  7");
  type("n");
  EXPECT_EQ(bar(), "STOCK");
}

TEST_F(Litters, ThePrintoutEndsAtStockForAMaleAndAtOptionsForAFemale) {
  open(matings);
  type("e\ni\nb\nJo\nfy\n");
  EXPECT_EQ(screen(), screenOf({{1, 29, "LITTERS from INDIVIDUAL"},
                                {3, 1, "Enter individual's short name: Jo"},
                                {5, 1, "Male or female (M or F)"},
                                {7, 1, "Ready to print (Y or N)"},
                                {9, 1, "Press Enter to continue"},
                                {11, 1, "Another individual's litters (Y or N)"}}));
  EXPECT_EQ(printed(), (Lines{"        * * KELSAMY * *", "", "        Litters from individual:  JO",
                              "", columnHeads, "", litterRow("2", "7", "Bella", "2/2/20"), "",
                              "        No. litters  1   Total young  7   Average litter  7 "}));
  type("n");
  EXPECT_EQ(bar(), "OPTIONS");
  type("e\ni\nb\nJo\nfy\nyRex\nmy\nn");
  // The paper keeps the earlier printouts: two of 9 lines for Jo, then Rex's, whose first row is
  // its seventh line, so the index is 18 + 6 = 24.
  EXPECT_EQ(printed().at(24), litterRow("1", "5", "Bella", "1/2/20"));
  EXPECT_EQ(bar(), "STOCK");
}

TEST_F(Litters, ANameWithoutAnyIsReportedInPlaceOfTheSummary) {
  open(matings);
  type("e\ng\nRex\nf");
  EXPECT_THAT(
      screen(),
      EndsWith(
          "Born\n\n\nCannot find name - check spelling\n\nPress Enter to return to stock options"));
  EXPECT_EQ(colourAt({6, 1}), colour::yellow);
  type("\n");
  EXPECT_EQ(bar(), "STOCK");
  type("i\nb\nbel\nfy");
  EXPECT_EQ(prompt(), "Press Enter to return to printing options");
  type("\n");
  // Only the six heading lines reach the paper, since "bel" is just a part of the names on file.
  EXPECT_EQ(printed().size(), 6U);
  EXPECT_EQ(bar(), "PRINTING stock");
}

TEST_F(Litters, PauseAfter20RowsOnTheScreenAnd50OnPaper) {
  open(littersOfRex(51));
  type("e\ng\nrex\nm");
  EXPECT_THAT(screen(), EndsWith("Dam 20                1/2/20\n\nPress Enter to continue"));
  type("\n\n\nni\nb\nrex\nmy");
  // Six heading lines and 50 rows make 56. The next Enter lets row 51 through, and one more the
  // summary, with 51 * 4 = 204 young.
  EXPECT_EQ(printed().size(), 56U);
  type("\n");
  EXPECT_EQ(printed().size(), 57U);
  type("\n");
  EXPECT_EQ(printed().back(), "        No. litters  51   Total young  204   Average litter  4 ");
}

}  // namespace
}  // namespace suite::test
