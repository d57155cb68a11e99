/*
 * Checks the lists, searches, index and duplicate report of the register against small databases
 * whose records are chosen to fall just inside or outside a rule. A test opens a database, picks
 * an entry of the bar by letter, gives the first and last record, and compares the page that
 * results. Later key strings start from the screen that the earlier ones left.
 */
#include "tests/register/register_test.h"

namespace suite::test {
namespace {

using RegisterLists = RegisterTest;

TEST_F(RegisterLists, TheTotalListShowsOwnNumbersAndRunsPastTheCount) {
  open(dogs(19));
  type("c\n");
  expectBar({"RECORD LIST",
             {"Total individuals", "Males", "Females", "Options"},
             21,
             {8, 19},
             {9, 36},
             {13, 32}});
  // The range 0 to 20 is wider than the 19 records. The list begins at record 1, and record 20
  // becomes a line with own number 0. The last Enter is held back so that the answers are still on
  // the screen.
  type("\n0\n20");
  EXPECT_EQ(screen(),
            "\n   RECORD LIST\n\n   No. of records  19\n\n"
            "   Commence with record No. 0\n\n   End with record No. 20");
  type("\n");
  const std::string heads =
      "  Rec.                  Individual            Registration - Breed - No. Etc";
  EXPECT_THAT(screen(), StartsWith(blanks(30) + "RECORD LIST\n\n" + heads + "\n\n  501 "));
  EXPECT_EQ(row(24), "Press Enter to continue");
  type("\n");
  EXPECT_EQ(screen(), screenOf({{1, 1, heads},
                                {3, 3, "519"},
                                {3, 15, name(19) + "  KC 19"},
                                {4, 3, "0"},
                                {6, 1, "Press Enter to return to OPTIONS"}}));
}

TEST_F(RegisterLists, MalesAndFemalesAreSpeltExactlyAndLaterPagesRepeatALine) {
  std::vector<Animal> animals = dogs(22);
  // Neither "male" nor " Male" counts as Male or as Female, so records 1 and 3 appear in neither
  // list.
  animals[0].sex = "male";
  animals[1].sex = "Female";
  animals[2].sex = " Male";
  open(animals);
  type("c\nb\n");
  EXPECT_EQ(cursor(), (Position{5, 29}));
  type("1\n99\n\n");
  // The males are records 4 to 22. The first page ends with 521, which the second shows again
  // before 522. Unlike the total list, this one adds no empty line for an end past the count.
  EXPECT_EQ(screen(), screenOf({{1, 3, "521         " + name(21) + "  KC 21"},
                                {3, 3, "522         " + name(22) + "  KC 22"},
                                {5, 1, "Press Enter to return to OPTIONS"}}));
  type("\nc\nc\n1\n22\n");
  EXPECT_EQ(row(1), blanks(30) + "RECORD LIST: FEMALES");
  EXPECT_THAT(screen(), EndsWith("\n\n  502         " + name(2) +
                                 "  KC 2\n\nPress Enter to return to OPTIONS"));
}

TEST_F(RegisterLists, ANameIsFoundWholeOrByThreeLetters) {
  open({{"Smith"}, {"smithson"}, {"Al"}, {.name = "Alsmith", .registration = "KC"}});
  type("d\n");
  expectBar({"SEARCH",
             {"Individual", "Individual's progeny", "Affix/prefix", "Options"},
             24,
             {8, 19},
             {9, 39},
             {13, 30}});
  type("d\n");
  // Case does not matter. Three letters match the start of a name, while the other lengths tried
  // here need the whole name: SMI finds Smith and smithson but not Alsmith, and smith finds Smith
  // alone.
  const std::pair<std::string, std::vector<PlacedOnScreen>> cases[] = {
      {"SMI", {{3, 7, "Smith"}, {3, 68, "1"}, {4, 7, "smithson"}, {4, 68, "2"}}},
      {"smith", {{3, 7, "Smith"}, {3, 68, "1"}}},
      {"al", {{3, 7, "Al"}, {3, 68, "3"}}},
      {"smit", {}},
  };
  for (auto [key, texts] : cases) {
    type("d\n\n1\n9\n" + key + "\n");
    // A found name takes one row from row 3 on and two texts, so four texts put the question on
    // row 4 + 4 / 2 = 6. The loop works on a copy of the case, as texts grows here.
    texts.push_back({4 + static_cast<int>(texts.size()) / 2, 1,
                     "Ancestry/pedigree, Check entry or return to Options (T, C or O)"});
    texts.push_back({1, 16, "Name" + blanks(23) + "Registration" + blanks(12) + "Record"});
    EXPECT_EQ(screen(), screenOf(texts)) << key;
    type("o");
  }
  type("d\n\n1\n9\n\nt");
  EXPECT_EQ(prompt(), "Individual's record number: ");

  // The affix search looks anywhere in a name. Smith contains MIT too, but it is record 1 and the
  // range starts at 2.
  type("\nd\nc\n2\n9\nMIT\n");
  EXPECT_EQ(screen(), screenOf({{1, 27, "LIST AFFIXES or PREFIXES"},
                                {3, 2, "Rec.               Name"},
                                {3, 43, "Registration - Breed - Etc."},
                                {5, 2, "2       smithson"},
                                {6, 2, "4       Alsmith                          KC"},
                                {8, 1, "Return to Options or Exit (O or E)"}}));
  type("e");
  EXPECT_EQ(row(10), "    Are you sure (Y or N)");
}

TEST_F(RegisterLists, ProgenyAreListedOnceWhicheverLinkNamesTheParent) {
  open({{"Rex"}, {"Pup", "", 1, 1, "KC 2", "", "01/02/2020"}, {"Stray"}, {"Miss", "", 3, 1}});
  // Pup names record 1 as both sire and dam and still gets one line. Miss is found through the dam
  // alone.
  type("d\nb\n1\n1\n4\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 1, "Progeny from individual:  REX"},
                      {3, 2, "Rec.              Progeny"},
                      {3, 49, "Registration            Born"},
                      {5, 2, "2      " + pad("Pup", 31) + pad("KC 2", 31) + "01/02/2020"},
                      {6, 2, "4      Miss"},
                      {8, 1, "Another individual's Progeny or return to Options (P or O)"}}));
  // The number 1.2 is not rounded to 1 but matches no link, so without the two lines the question
  // moves up from row 8 to row 6.
  type("p1.2\n1\n4\n");
  EXPECT_THAT(row(6), StartsWith("Another individual's"));
  type("p\n");
  EXPECT_EQ(barHeading(), "SEARCH");
}

TEST_F(RegisterLists, TheIndexListsEveryHolderOfANameForEachOfThem) {
  open({{"Brown"}, {"adams"}, {"Brown"}, {"Brown"}});
  // Capitals sort before small letters, which puts Brown ahead of adams. Records 1 and 3 each
  // bring out both holders, giving four lines, and record 4 lies past the end.
  type("e\n1\n3\n");
  EXPECT_THAT(screen(), EndsWith("Etc.\n\n 1       Brown\n 3       Brown\n 1       Brown\n"
                                 " 3       Brown\n 2       adams\n\n"
                                 "Return to Options or select an Individual (O or I)"));
  // Brown enters the index through record 3 alone, but its holders are looked up from record 1, so
  // record 1 is listed although the range starts at 2.
  type("oe\n2\n3\n");
  EXPECT_THAT(screen(), HasSubstr("Etc.\n\n 1       Brown\n 3       Brown\n 2       adams\n\n"));
  EXPECT_THAT(transcript(), HasSubstr("   Please wait\n         3\n"));
  type("i");
  EXPECT_EQ(prompt(), "No. of individual to be checked ");
}

TEST_F(RegisterLists, TheIndexStopsAtTheLastRecord) {
  const std::string question = "\nReturn to Options or select an Individual (O or I)";
  open({{"Rex"}, {"Bella"}});
  type("e\n1\n999\n");
  EXPECT_THAT(screen(), EndsWith("Etc.\n\n 2       Bella\n 1       Rex\n" + question));
  type("oe\n3\n999\n");
  EXPECT_THAT(screen(), EndsWith("Etc.\n\n" + question));
}

TEST_F(RegisterLists, DuplicationListsEachPairOnceAndNineToAPage) {
  std::vector<Animal> animals(7, {"Rex"});
  animals[2].name = "rex";
  open(animals);
  type("f\n2\n99\n");
  // Record 1 lies before the start and record 3 is spelt differently. The other five make 5 * 4 /
  // 2 = 10 pairs, so the pair 6 and 7 is left for the second page.
  const int pairs[][2] = {{2, 4}, {2, 5}, {2, 6}, {2, 7}, {4, 5}, {4, 6}, {4, 7}, {5, 6}, {5, 7}};
  const std::string heads = blanks(16) + "Name" + blanks(21) + "Record\n\n";
  const std::string rex = "     " + pad("Rex", 36);
  std::string page = heads;
  for (const auto& [first, second] : pairs) {
    page += rex + std::to_string(first) + "\n" + rex + std::to_string(second) + "\n";
  }
  EXPECT_EQ(screen(), page + "\nPress Enter to continue");
  type("\n");
  EXPECT_EQ(screen(), heads + rex + "6\n" + rex + "7\n\nPress Enter to return to Options");
}

}  // namespace
}  // namespace suite::test
