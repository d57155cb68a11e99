/*
 * Types keys into the forms for adding and checking a record, then compares the screen and the
 * 92-byte records in the file "dogs". The open call writes the starting records and leads to
 * OPTIONS, where the key strings take over. They answer the prompts strictly in order, so one key
 * more or less shifts the answers after it.
 */
#include "tests/register/register_test.h"

namespace suite::test {
namespace {

using RegisterEntry = RegisterTest;

// Text fields end with two Enters here and number fields with one. The last Enter leaves the dam's
// number empty, which the form shows as blank and the file stores as 0.
const std::string rexKeys = "Rex\n\nKC 9\n\nCh\n\nMale\n\n1/2/20\n\n77\n1\n\n";
const Animal rex{"Rex", "Male", 1, 0, "KC 9", "Ch", "1/2/20", 77};

TEST_F(RegisterEntry, ANewRecordIsWrittenOnYesAndForgottenOnCancel) {
  open(dogs(1));
  type("\n" + rexKeys);
  EXPECT_EQ(
      screen(),
      screenOf({{2, 31, "ENTERING RECORD"},
                {5, 1, "Record No. 2                 Press Enter twice for names and registration"},
                {8, 16, "Individual's Name           Registration - Breed No. - Etc"},
                {10, 10, "Rex                               KC 9"},
                {13, 1, "Title  Ch                     Sex   Male               Born  1/2/20"},
                {16, 1, "Individual's No.  77          Sire's No.  1            Dam's No."},
                {18, 1, "Entries correct (Y or N) or cancel (C)"}}));
  type("c");
  EXPECT_EQ(row(4), "No. of records:  1");
  type("\n" + rexKeys + "y");
  EXPECT_EQ(row(20), "Enter another individual (Y or N)");
  // Record 1 takes bytes 0 to 91, so what follows must be the new record and nothing else.
  EXPECT_EQ(files.read("dogs").substr(92), rex.bytes());
  type("y");
  EXPECT_THAT(row(5), StartsWith("Record No. 3 "));
}

TEST_F(RegisterEntry, NoWritesTheRecordAndOpensTheCorrectionForm) {
  open({});
  type("\n" + rexKeys + "n");
  // The record is on disk as soon as N is typed. The corrections below rewrite it in place and do
  // not add a second one.
  EXPECT_EQ(files.read("dogs"), rex.bytes());
  // One Enter ends a field in this form, and an empty answer keeps the old value. The blanks
  // around Rexy are dropped, and -1 turns the sire's number from 1 into 0. The second N then goes
  // round all eight fields with nothing but Enters.
  type(" Rexy \n\n\n\n\n\n-1\n4\nn" + repeated("\n", 8));
  EXPECT_EQ(
      screen(),
      screenOf({{2, 30, "ENTERING RECORD"},
                {5, 25, "Press Enter if entry is correct"},
                {8, 17, "Individual              Registration - Breed No. - Etc"},
                {10, 8, "Rexy                             KC 9"},
                {12, 1, "Title  Ch                     Sex   Male               Born  1/2/20"},
                {14, 1, "Individual's No.  77          Sire's No. 0             Dam's No. 4"},
                {16, 1, "Tag No.                       Tag No.                  Tag No."},
                {17, 1, "Entries correct (Y or N)"}}));
  type("yn");
  EXPECT_EQ(barHeading(), "OPTIONS");
  EXPECT_EQ(files.read("dogs"), (Animal{"Rexy", "Male", 0, 4, "KC 9", "Ch", "1/2/20", 77}.bytes()));
}

TEST_F(RegisterEntry, OnlyTheExactNameIsADuplicate) {
  open(dogs(5));
  type("\nDog 4\n\n");
  EXPECT_EQ(screen(),
            screenOf({{4, 1, "Individual already entered"},
                      {6, 7, "No.          Name"},
                      {8, 7, "4            Dog 4"},
                      {10, 1, "Check individual's, sire's and dam's number if necessary"},
                      {12, 1, "Return to Add, Check individual or Options ( A, C or O)"}}));
  EXPECT_EQ(colourAt({4, 1}), colour::blinkingGreen);
  type("c");
  EXPECT_EQ(prompt(), "No. of individual to be checked ");
  // Case counts, so "dog 4" passes where "Dog 4" was stopped. The cursor in column 44 stands in
  // the registration field, past the name, and nothing has been written yet.
  type("\n\nDog 4\n\nadog 4\n\n");
  EXPECT_THAT(row(5), StartsWith("Record No. 6 "));
  EXPECT_EQ(cursor(), (Position{10, 44}));
  EXPECT_EQ(files.read("dogs").size(), 5 * 92U);
}

TEST_F(RegisterEntry, CheckRecordChangesOnlyARecordThatExists) {
  open({rex, rex});
  // With two records, 3 and -1 are refused. The name is cut from 32 to 30 letters, 0 leaves the
  // individual's number at 77, and 2.5 is stored as dam 2.
  type("b\n3\n-1\n2\n" + repeated("N", 32) + "\n\n\nFemale\n\n0\n\n2.5\n");
  EXPECT_EQ(
      screen(),
      screenOf({{2, 31, "CHECKING RECORD"},
                {5, 1, "No. of records  2" + blanks(26) + "Press Enter if entry is correct"},
                {8, 1, "No. of individual to be checked 2"},
                {11, 17, "Individual              Registration - Breed No. - Etc"},
                {13, 8, repeated("N", 30) + "   KC 9"},
                {15, 1, "Title  Ch                     Sex   Female             Born  1/2/20"},
                {17, 1, "Individual's No.  77          Sire's No. 1             Dam's No. 2"},
                {21, 1, "Check another individual (Y or N)"}}));
  type("y0\n");
  EXPECT_EQ(barHeading(), "OPTIONS");
  const Animal changed{repeated("N", 30), "Female", 1, 2, "KC 9", "Ch", "1/2/20", 77};
  EXPECT_EQ(files.read("dogs"), rex.bytes() + changed.bytes());
}

}  // namespace
}  // namespace suite::test
