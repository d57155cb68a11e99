/*
 * Tests how the certificates program enters, checks, lists and prints the individuals of a
 * pedigree. Most tests open the file "rex", filled up to some position, type keys from OPTIONS,
 * and compare the screen and the bytes of the file. A position takes 60 bytes, 30 for the name and
 * 30 for the registration, and its place in the file is its place in the pedigree.
 */
#include "tests/certificates/certificates_test.h"

namespace suite::test {
namespace {

using CertificatesIndividuals = CertificatesTest;

const std::string heads =
    " No.                  Individual              Registration - Breed No. - Etc";

TEST_F(CertificatesIndividuals, AnUnlistedAnswerAtOptionsOverwritesNothing) {
  open(2);
  // Empty answers, an unknown letter and a word that begins with a valid letter must all leave the
  // user at OPTIONS.
  type("\n\n\n\n\n\nx\nin\n");
  EXPECT_TRUE(isAtOptions());
  EXPECT_EQ(files.read("rex"), positions(2));
}

TEST_F(CertificatesIndividuals, EntryOverwritesPositionsInTurnUntilNInEitherCase) {
  open(3);
  // Each text is followed by a second Enter before the next one is typed.
  type("i\nRex, the\n\nR1\n\n");
  EXPECT_EQ(colourAt({10, 2}), colour::lightGreen);
  EXPECT_EQ(colourAt({10, 76}), colour::blackOnWhite);
  EXPECT_EQ(colourAt({12, 1}), colour::lightGrey);
  type("Y\nMo\n\n\n\n");
  // Position 2 got a name but no registration, so 60 bytes hold "Mo" and blanks. Position 3 was
  // not reached and keeps its text.
  EXPECT_EQ(files.read("rex"),
            pad("Rex, the", 30) + pad("R1", 30) + pad("Mo", 60) + name(3) + reg(3));
  type("N\n");
  EXPECT_EQ(screen(), screenOf({{6, 26, "ENTERING LIST OF INDIVIDUALS"},
                                {8, 1, heads},
                                {10, 2, "2"},
                                {10, 13, "Mo"},
                                {12, 1, "Enter another individual (Y or N) N"},
                                {15, 1, "Entering complete.  Press Enter to return to OPTIONS"}}));
  type("\n");
  EXPECT_TRUE(isAtOptions());
}

TEST_F(CertificatesIndividuals, OnlyYGoesOnToAPositionThatHoldsSomething) {
  // A position counts as filled if either half holds text, as the second case shows with a
  // registration alone. Blanks, nuls and the end of the file all count as empty.
  const std::pair<std::string, bool> secondPositions[] = {{pad("Rex", 60), true},
                                                          {nuls(30) + reg(2), true},
                                                          {blanks(60), false},
                                                          {nuls(60), false},
                                                          {"", false}};
  for (const auto& [second, isFilled] : secondPositions) {
    files.write("VYK.nam", pad("rex", 30));
    files.write("rex", positions(1) + second);
    start(zbl::program());
    type("p\n1\ni\nPip" + enters(4));
    // Kept so that the refused answers can be shown to leave the question as it was.
    const std::string asked = screen();
    if (isFilled) {
      // Over a filled position neither Enter nor a word starting with "y" is enough. The single
      // "y" typed next is confirmed by the Enter below, which over an empty position is an answer
      // by itself.
      type(enters(5) + "no\nyes, do\nyes please\n");
      EXPECT_EQ(screen(), asked);
      EXPECT_EQ(cursor(), (Position{12, 35}));
      type("y");
    }
    type("\n");
    EXPECT_EQ(cursor(), (Position{10, 13}));
    // The first position is replaced whole, its old registration included, while the second is
    // untouched because nothing has been typed for it yet.
    EXPECT_EQ(files.read("rex"), pad("Pip", 60) + second);
  }
}

TEST_F(CertificatesIndividuals, EntryEndsAfterPosition31WhateverTheAnswer) {
  open(0);
  type("i\n");
  // Five generations of 1, 2, 4, 8 and 16 animals make 31 positions. The last "y" asks for one
  // more and still ends the entry.
  for (int position = 1; position <= 31; ++position) {
    type(name(position) + "\n\n" + reg(position) + "\n\ny\n");
  }
  EXPECT_EQ(prompt(), "Entering complete.  Press Enter to return to OPTIONS ");
  EXPECT_EQ(files.read("rex"), positions(31));
}

TEST_F(CertificatesIndividuals, CheckKeepsWhatIsNotRetyped) {
  open(3);
  // 32 and -1 lie outside 1 to 31, so the number is asked for again in the same place. The empty
  // answer then keeps the name, and only the registration changes.
  type("c\n32\n-1\n2\n\nNew reg\n");
  EXPECT_EQ(screen(), screenOf({{5, 31, "CHECKING INDIVIDUALS"},
                                {8, 1, "No. of individual to be checked:  2"},
                                {10, 1, heads},
                                {12, 2, "2"},
                                {12, 13, "Dog 2"},
                                {12, 47, "New reg"},
                                {15, 1, "Check another individual (Y or N)"}}));
  // The file held three positions, so writing the fifth fills the fourth with nuls. The
  // registration of the fifth was not typed and is nuls as well.
  type("Y\n5\nFar\n\n");
  EXPECT_EQ(files.read("rex"), positions(1) + name(2) + pad("New reg", 30) + name(3) + reg(3) +
                                   nuls(60) + pad("Far", 30) + nuls(30));
  type("\n");
  EXPECT_EQ(row(1), blanks(33) + "PEDIGREE LIST");
}

TEST_F(CertificatesIndividuals, CheckReturnsToOptionsAfterNoPositionOrTheLastOrN) {
  open(31);
  // No number returns at once, position 31 returns after its two texts without asking for another,
  // and other positions ask first.
  for (const std::string keys : {"c\n\n", "c\n31\n\n\n", "c\n1\n\n\nN\n"}) {
    type(keys);
    EXPECT_TRUE(isAtOptions()) << keys;
  }
  EXPECT_EQ(files.read("rex"), positions(31));
}

TEST_F(CertificatesIndividuals, TheListTakesTwoScreens) {
  open(31);
  // A generation starts at the number that is also its size, so `first` gives both. With 4 the
  // positions 4 to 7 go into rows 11 to 14.
  const auto addRows = [](std::vector<PlacedOnScreen>& texts, int top, int first) {
    for (int position = first; position < 2 * first; ++position) {
      texts.push_back(
          {top + position - first, 1,
           columns({{1, std::to_string(position)}, {10, name(position)}, {42, reg(position)}})});
    }
  };
  const std::string listHeads = "Name" + blanks(16) + "Registration - Breed No. - Etc";
  std::vector<PlacedOnScreen> page{{1, 34, "PEDIGREE LIST"},
                                   {3, 22, listHeads},
                                   {5, 1, "Individual"},
                                   {7, 1, "Parents"},
                                   {10, 1, "Grandparents"},
                                   {15, 1, "Great grandparents"},
                                   {24, 1, "Press Enter for G - G - grandparents"}};
  addRows(page, 6, 1);
  addRows(page, 8, 2);
  addRows(page, 11, 4);
  addRows(page, 16, 8);
  type("l\n");
  EXPECT_EQ(screen(), screenOf(page));

  page = {{1, 21, listHeads},
          {3, 1, "G - G - grandparents"},
          {22, 1, "Press Enter to return to OPTIONS"}};
  addRows(page, 5, 16);
  type("\n");
  EXPECT_EQ(screen(), screenOf(page));
  EXPECT_EQ(cursor(), (Position{22, 35}));
}

TEST_F(CertificatesIndividuals, ThePrintedListHasNulsForPositionsNotEntered) {
  open(20);
  // A refusal returns straight to OPTIONS, since the next "s" is taken there as a choice.
  type("s\nN\n");
  EXPECT_FALSE(files.has("LPT1"));
  // The second Enter answers the printing question and counts as yes.
  type("s\n\n");
  EXPECT_EQ(screen(), screenOf({{1, 34, "PEDIGREE LIST"},
                                {3, 1, "Set printer for 10 or 15 characters per inch."},
                                {5, 1, "Ready to print Pedigree List (Y or N):"},
                                {7, 1, "Press Enter to return to OPTIONS"}}));
  Lines page{"* * ZIMBREL * *", "", blanks(33) + "PEDIGREE LIST", "",
             blanks(23) + "Name" + blanks(19) + "Registration - Breed No. - Etc"};
  int position = 1;
  for (const std::string heading :
       {"Individual", "Parents", "Grandparents", "Great grandparents", "G - G - Grandparents"}) {
    page.insert(page.end(), {"", blanks(5) + heading});
    // `next` is worked out once, before `position` moves: starting at 4 it stays 8, so the third
    // heading gets positions 4 to 7. The next heading then starts at 8.
    for (const int next = 2 * position; position < next; ++position) {
      // The file ends at position 20, so 21 to 31 are expected as 30 nuls in each column and not
      // as blanks.
      page.push_back(columns({{6, std::to_string(position)},
                              {14, position <= 20 ? name(position) : nuls(30)},
                              {47, position <= 20 ? reg(position) : nuls(30)}}));
    }
  }
  page.insert(page.end(),
              {"", "", "     Numbers in the left column denote relative positions of a displayed ",
               "", "     pedigree, reading fron top to bottom in each generation."});
  // 5 lines of head, 2 for each of the 5 headings, 31 positions and 5 closing lines make 51.
  ASSERT_EQ(page.size(), 51U);
  EXPECT_EQ(printed(), page);
}

}  // namespace
}  // namespace suite::test
