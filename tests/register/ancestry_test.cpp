/*
 * Follows an animal's ancestors through the trace on the screen, the printed trace and the
 * mini-pedigree. The expected pages rest on one numbering: animal n has sire 2n and dam 2n + 1, so
 * the parents of 1 are 2 and 3, and the fourth generation is 16 to 31. The tests differ in how
 * much of this is recorded, from 31 animals down to one. Each opens its records, then types `h`
 * and a record number before it chooses what to show.
 */
#include "tests/register/register_test.h"

namespace suite::test {
namespace {

using RegisterAncestry = RegisterTest;

TEST_F(RegisterAncestry, AMissingParentEmptiesOnlyItsOwnLine) {
  std::vector<Animal> animals = fullPedigree();
  // Index 1 is record 2, whose dam is position 5, and index 5 is record 6, whose sire is position
  // 12. A link of 0 and a negative one both count as unrecorded.
  animals[1].damNo = 0;
  animals[5].sireNo = -4;
  open(animals);
  type("h\n1");
  EXPECT_EQ(screen(), "\nDATABASE: dogs\n\n\nANCESTRY/PEDIGREE\n\nIndividual's record number: 1");
  type("\n");
  EXPECT_EQ(row(2), "DATABASE; dogs");
  expectBar({"ANCESTRY/PEDIGREE",
             {"Ancestry trace", "Print ancestry", "Print pedigree", "Mini-pedigree", "Options"},
             18,
             {8, 18},
             {9, 33},
             {12, 32}});
  type("\n");
  const auto line = [](const std::string& label, int number) {
    return pad(label, 9) + name(number) + "  " + registration(number);
  };
  const std::string heads =
      columns({{1, "Pos."}, {21, "Name"}, {42, "Registration - Breed No. - Etc"}});
  EXPECT_EQ(screen(), joinRows({blanks(33) + "ANCESTRY TRACE",
                                "",
                                heads,
                                "",
                                "Individual",
                                line("0.1", 1),
                                "Parents",
                                line("1.1", 2),
                                line("1.2", 3),
                                "Grandparents",
                                line("2.1", 4),
                                "2.2",
                                line("2.3", 6),
                                line("2.4", 7),
                                "Great Grandparents",
                                line("3.1", 8),
                                line("3.2", 9),
                                "3.3",
                                "3.4",
                                "3.5",
                                line("3.6", 13),
                                line("3.7", 14),
                                line("3.8", 15),
                                "Press Enter for G - G - Grandparents"}));
  type("\n");
  Lines page{heads, "", "G - G - Grandparents", ""};
  for (int position = 16; position <= 31; ++position) {
    const std::string label = "4." + std::to_string(position - 15);
    // Positions 20 to 25 are the parents of 10, 11 and 12, so just their labels appear, from 4.5
    // to 4.10.
    page.push_back(position >= 20 && position <= 25 ? label : line(label, position));
  }
  page.insert(page.end(), {"", "Pos. refers to position on standard four generation pedigree.", "",
                           "Press Enter to return to OPTIONS"});
  EXPECT_EQ(screen(), joinRows(page));
}

TEST_F(RegisterAncestry, ThePrintedTraceHas51Lines) {
  open({{.name = "Rex", .damNo = 9, .registration = "KC"}});
  type("h\n1\nb\ny");
  EXPECT_EQ(screen(),
            "ANCESTRY TRACE\n\nSet printer for 10 characters per inch.\n\n"
            "Ready to print Ancestral Trace (Y or N)\n\nPrinting\n\n"
            "Press Enter to return to OPTIONS");
  Lines page{"     * * * DROVANTIC * * *",
             "",
             blanks(30) + "ANCESTRY TRACE",
             "",
             columns({{24, "Name"}, {47, "Registration - Breed No. - Etc"}}),
             "",
             "     Individual",
             columns({{6, "0.1"}, {14, "Rex"}, {47, pad("KC", 30)}}),
             "",
             "     Parents",
             "     1.1",
             columns({{6, "1.2"}, {14, nuls(30)}, {47, nuls(30)}}),
             ""};
  for (int generation = 2;
       const std::string heading : {"Grandparents", "Great grandparents", "G - G - Grandparents"}) {
    page.push_back("     " + heading);
    // The generations have 4, 8 and 16 places. With a heading and a blank line each they take 34
    // lines, which with 13 above and 4 below make 51.
    for (int index = 1; index <= 1 << generation; ++index) {
      page.push_back("     " + std::to_string(generation) + "." + std::to_string(index));
    }
    page.push_back("");
    ++generation;
  }
  page.insert(page.end(),
              {"", "     Numbers in the left column denote relative positions of a displayed ", "",
               "     pedigree, reading fron top to bottom in each generation."});
  ASSERT_EQ(page.size(), 51U);
  EXPECT_EQ(printed(), page);
}

TEST_F(RegisterAncestry, TheMiniPedigreeIsDrawnOnlyWhenAllOfItIsRecorded) {
  open(fullPedigree());
  type("h\n1\nd\n");
  EXPECT_EQ(screen(), screenOf({{1, 1, "Pedigree of 1 Dog 1"},
                                {2, 1, "--------"},
                                {4, 44, "8 Dog 8"},
                                {5, 31, "4 Dog 4"},
                                {6, 44, "9 Dog 9"},
                                {8, 1, "Sire's line:   2 Dog 2"},
                                {9, 1, "------ ----"},
                                {10, 44, "10 Dog 10"},
                                {11, 31, "5 Dog 5"},
                                {12, 44, "11 Dog 11"},
                                {13, 1, repeated("_", 29)},
                                {15, 44, "12 Dog 12"},
                                {16, 31, "6 Dog 6"},
                                {17, 44, "13 Dog 13"},
                                {19, 1, "Dam's line:    3 Dog 3"},
                                {20, 1, "----- ----"},
                                {21, 44, "14 Dog 14"},
                                {22, 31, "7 Dog 7"},
                                {23, 44, "15 Dog 15"},
                                {25, 1, "Select ancestor's No. or Enter to return to options"}}));
  EXPECT_EQ(colourAt({9, 1}), colour::lightRed);
  EXPECT_EQ(colourAt({13, 1}), colour::yellow);
  // Record 2 is read for 2.5. Its great grandparents are 16 to 23, which are recorded, so the
  // pedigree can be drawn.
  type("2.5\n");
  EXPECT_EQ(row(1), "Pedigree of 2.5 Dog 2");
  // The great grandparents of 4 would start at 32, past the 31 records, so a message takes the
  // place of the drawing.
  type("4\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 1, "DATABASE: dogs"},
                      {8, 1, "MINI-PEDIREE"},
                      {10, 1, "Pedigree for 4 Dog 4"},
                      {12, 1, "Individual has unrecorded ancestors, consult ANCESTRY TRACE"},
                      {14, 1, "Press Enter to return to options"}}));
  // Enter leaves the message for the options, so the way back to the pedigree starts with `h`
  // again. A negative number then ends it.
  type("\nh\n1\nd\n-3\n");
  EXPECT_EQ(barHeading(), "OPTIONS");
}

}  // namespace
}  // namespace suite::test
