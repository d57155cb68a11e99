/*
 * Checks how references are listed and searched on screen: which records a range or a search term
 * selects, how they are counted, and which keys move on or leave. The database is built so that
 * the number shown beside a reference tells which record was found.
 */
#include "tests/literature/literature_test.h"

namespace suite::test {
namespace {

using LiteratureLists = LiteratureTest;

// The count comes with its own leading blank, since the program puts one before a number that is
// not negative.
std::string listHead(const std::string& headLine, const std::string& count) {
  return headLine + "\n\nPress N for next reference or O for Options at any stage\n" +
         "No. of records: " + count + "\n\n";
}

const std::string listHeading = blanks(29) + "* * LITERATURE LIST * *";

// Records 2 to 13 make 12. The stray x and Enter must not move the list on. Eleven presses of N
// then reach 13, and the rows below the five of the head hold the last nine references, two rows
// each, and the closing line.
TEST_F(LiteratureLists, ReferencesComeOneAtATimeAndScrollUnderTheHead) {
  open(std::vector(13, ash));
  type("c\n2\n13");
  EXPECT_EQ(screen(), listHeading +
                          "\n\nNo. of records  13\n\nCommence with record No. 2\n\n"
                          "End with record number No. 13");
  type("\nx\n");
  EXPECT_EQ(screen(), listHead(listHeading, " 12") + ashLine(2));
  EXPECT_EQ(colourAt({4, 1}), colour::lightMagenta);
  EXPECT_EQ(colourAt({6, 2}), colour::lightGreen);

  type(repeated("n", 11));
  std::string window;
  for (int number = 5; number <= 13; ++number) {
    window += ashLine(number) + "\n\n";
  }
  EXPECT_EQ(screen(), listHead(listHeading, " 12") + window + "End of selection");
  type("N");
  EXPECT_EQ(row(2), "DATABASE: books");
}

TEST_F(LiteratureLists, ARangeMayBeEmptyFractionalOrBeyondTheEnd) {
  open({{"First"}, ash});
  type("c\n2\n1\n");
  EXPECT_EQ(barHeading(), "OPTIONS");
  // The count is 2 - 1.5 + 1 = 1.5. Number 1.5 reads the second record, and the next number, 2.5,
  // is past the end of the range.
  type("c\n1.5\n2\n");
  EXPECT_EQ(screen(), listHead(listHeading, " 1.5") + " 1.5      " + ashText);
  // A start of -4 is raised to 1, but the end stays at 3 although the file has two records, so the
  // third is shown as NULs.
  type("nc\n-4\n3\nnn");
  EXPECT_EQ(row(4), "No. of records:  3");
  // The 432 cells of a record of NULs take six rows.
  EXPECT_THAT(screen(), EndsWith(ashLine(2) + "\n\n 3" + repeated("\n", 7) + "End of selection"));
}

TEST_F(LiteratureLists, EachSearchAsksItsQuestionsAndLooksInItsOwnFields) {
  // The first record holds each search term in a field that the search must not look in: the year
  // and code among the names, an author in the title and another in the tag. A search that strays
  // would count 2 instead of 1.
  open({{.names1 = "Gen 85", .date = "2001", .title1 = "Cole", .tag = "ash"}, ash});
  type("d\n");
  expectBar({"SEARCH", {"Author", "Subject", "Year", "Options"}, 16, {7, 16}, {8, 38}, {11, 32}});
  type("d\n");
  // Upper and lower case are alike for authors and codes, and part of a word is enough: ole finds
  // Cole. The subject just heads the list, and the code typed after it is what is looked for in
  // the tag.
  const struct {
    std::string item, heading, answers, lastRows, headLine;
  } searches[] = {
      {"a", blanks(25) + "* * AUTHOR SEARCH * *", "ASH",
       "number No. 9\n\nEnter required author: ASH", "AUTHOR: ASH"},
      {"a", blanks(25) + "* * AUTHOR SEARCH * *", "ole",
       "number No. 9\n\nEnter required author: ole", "AUTHOR: ole"},
      {"b", blanks(31) + "* * SUBJECT * *", "Genetics\ngen",
       "No. 9\n\nEnter subject: Genetics\n\nEnter subject code: gen", "SUBJECT: Genetics"},
      {"c", blanks(33) + "* * YEAR * *", "85", "No. 9\n\nEnter required year 85", "YEAR: 85"},
  };
  for (const auto& [item, heading, answers, lastRows, headLine] : searches) {
    type("d\n" + item + "\n1\n9\n" + answers);
    EXPECT_EQ(screen(),
              heading + "\n\nNo. of records  2\n\nCommence with record No. 1\n\nEnd with record " +
                  lastRows);
    type("\n");
    EXPECT_EQ(screen(),
              listHead("LITERATURE for " + headLine, " 1") + ashLine(2) + "\n\nEnd of selection");
    type("n");
  }
}

TEST_F(LiteratureLists, HitsAreCountedOnceEachAndWithoutLimit) {
  // Both names contain ash, yet a record counts once. An empty code accepts every number up to
  // 600, even those past the 501 in the file. The year search does tell case apart, so 5a finds
  // 1985a and 5A finds nothing.
  open(std::vector(501, Reference{.names1 = "Ash", .names2 = "Nash", .date = "1985a"}));
  const std::pair<std::string, std::string> cases[] = {{"a\n1\n501\nash\n", "501"},
                                                       {"b\n1\n600\nAll\n\n", "600"},
                                                       {"c\n3\n4\n5a\n", "2"},
                                                       {"c\n3\n4\n5A\n", "0"}};
  for (const auto& [keys, count] : cases) {
    type("d\n" + keys);
    EXPECT_EQ(row(4), "No. of records:  " + count) << keys;
    type("o");
  }
}

TEST_F(LiteratureLists, NothingFoundNamesTheCodeAndWaitsForO) {
  open({ash});
  // The message names the code, vet, and not the subject. N and Enter are typed after it to show
  // that they do not leave the screen.
  type("d\nb\n1\n1\nHealth\nvet\nn\n");
  EXPECT_EQ(screen(), listHead("LITERATURE for SUBJECT: Health", " 0") +
                          "Cannot find vet - check spelling\n\nPress O to return to Options");
  EXPECT_EQ(colourAt({6, 1}), colour::blinkingYellow);
  type("o");
  EXPECT_EQ(barHeading(), "OPTIONS");
}

}  // namespace
}  // namespace suite::test
