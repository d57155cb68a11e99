/*
 * Types references into the database and compares the file byte for byte with fixed-width records.
 * Entry appends a record and MODIFY rewrites one in place, and in both an empty answer to a field
 * keeps what it held.
 */
#include "tests/literature/literature_test.h"

namespace suite::test {
namespace {

using LiteratureEntry = LiteratureTest;

// The file is read before the question is answered, to show that the record is already there.
// After N, eight Enters pass through the eight fields unchanged, now in yellow instead of green.
// Blanks around the typed tag are dropped.
TEST_F(LiteratureEntry, AReferenceIsWrittenBeforeItsQuestionAndNoReopensIt) {
  open({});
  type("\nAsh, B.\nCole, D.\n1985\nCoat\ncolour\nin cats\nCat World 3\n GEN col \n");
  EXPECT_EQ(files.read("books"), ash.bytes());
  EXPECT_EQ(colourAt({5, 11}), colour::lightGreen);
  type("n" + repeated("\n", 8));
  EXPECT_EQ(screen(), screenOf({{1, 30, "* * LITERATURE * *"},
                                {3, 1, "Record No.  1"},
                                {5, 1, "Name(s)  [" + pad("Ash, B.", 68) + "]"},
                                {6, 10, "[" + pad("Cole, D.", 68) + "]"},
                                {8, 1, "Date     [1985  ]"},
                                {10, 1, "Title    [" + pad("Coat", 68) + "]"},
                                {11, 10, "[" + pad("colour", 68) + "]"},
                                {12, 10, "[" + pad("in cats", 68) + "]"},
                                {14, 1, "Source   [" + pad("Cat World 3", 68) + "]"},
                                {16, 1, "Tag      [" + pad("GEN col", 68) + "]"},
                                {23, 1, "Entries correct (Y or N)"}}));
  EXPECT_EQ(colourAt({5, 11}), colour::yellow);
  EXPECT_EQ(files.read("books"), ash.bytes());
  type("y");
  EXPECT_EQ(row(23), "Another entry or return to Options (A or O)");
  type("a");
  EXPECT_EQ(row(3), "Record No.  2");
}

// A field never filled stays NULs, while a single typed blank fills it with blanks. Quotes, commas
// and leading blanks survive in a title, but the tag a,b is asked for again. Names are cut at 68
// and the date at 6, so May 1985 becomes May 19.
TEST_F(LiteratureEntry, FieldsAreCutKeepTheirNulsAndOnlyTheTagRefusesAComma) {
  open({ash});
  type("\n" + repeated("N", 90) + "\n\nMay 1985\n \"T\", t\n\n \n\na,b\na b\nyo");
  EXPECT_EQ(files.read("books"), ash.bytes() + repeated("N", 68) + nuls(68) + "May 19" +
                                     pad(" \"T\", t", 68) + nuls(68) + blanks(68) + nuls(68) +
                                     pad("a b", 68));
  EXPECT_EQ(row(4), "No. of records:  2");
}

TEST_F(LiteratureEntry, ModifyChangesOnlyARecordThatExists) {
  open({ash, ash, ash});
  type("b\n4\n");
  EXPECT_EQ(screen(), screenOf({{8, 1, "* * MODIFY RECORD * *"},
                                {10, 1, "Enter desire record No. 4"},
                                {11, 1, "Redo from start"},
                                {12, 1, "Enter desire record No."}}));
  // Record 2.5 is shown under that number but is the second in the file. Two Enters keep the
  // names, 1990 replaces the date, and five more keep the rest. The A after Y is not an answer to
  // the closing question and is ignored.
  type("2.5\n\n\n1990\n\n\n\n\n\nya");
  EXPECT_THAT(screen(), StartsWith(blanks(27) + "* * MODIFY RECORD * *\n\nRecord No.  2.5\n"));
  EXPECT_EQ(row(23), "Another modification or return to Options (M or O)");
  type("m\n");
  EXPECT_EQ(barHeading(), "OPTIONS");
  Reference changed = ash;
  changed.date = "1990";
  EXPECT_EQ(files.read("books"), ash.bytes() + changed.bytes() + ash.bytes());
}

}  // namespace
}  // namespace suite::test
