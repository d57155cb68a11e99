/*
 * Plays the title, Enter and Check screens of the program and compares what is shown with the list
 * file AAAAA. An entry of that file is a name of 30 characters and two 16-bit numbers, sire and
 * dam, as listEntry builds it. The tests also check when the list is emptied, kept or deleted.
 */
#include "tests/inbreeding/inbreeding_test.h"

namespace suite::test {
namespace {

using InbreedingStart = InbreedingTest;
using Ancestors = InbreedingTest;

TEST_F(InbreedingStart, TheTitleLeadsToOptionsAndTouchesNoFile) {
  start(qml::program());
  EXPECT_EQ(row(9), "║" + pad(blanks(18) + repeated("* ", 20), 78) + "║");
  EXPECT_EQ(row(11), "║" + pad(blanks(18) + "Q U I L L A M O R", 78) + "║");
  EXPECT_EQ(row(15), "║" + blanks(26) + repeated("─", 24) + blanks(28) + "║");
  EXPECT_EQ(row(19), "║" + pad("      QUILLAMOR", 78) + "║");
  EXPECT_EQ(prompt(), "║      Press Enter to start ");
  EXPECT_EQ(colourAt({11, 20}), colour::lightRed);
  EXPECT_EQ(colourAt({19, 8}), colour::lightMagenta);
  type("anything\n");
  expectBar({"OPTIONS",
             {"Enter Ancestors", "Check Ancestors", "Run", "Records", "Exit"},
             19,
             {5, 17},
             {6, 38},
             {10, 32},
             std::nullopt});
  type("e\ny");
  EXPECT_EQ(run->exitStatus(), 0);
  // Going straight to Exit must leave no file behind, not even an empty list.
  EXPECT_TRUE(std::filesystem::is_empty(files.path()));
}

TEST_F(InbreedingStart, ExitDeletesTheListOnlyOnceConfirmed) {
  graphOf(fullSibMating());
  // o leaves the graph for OPTIONS, e moves to Exit and Enter chooses it; the answer n keeps the
  // list.
  type("oe\nn");
  EXPECT_EQ(files.read("AAAAA"), fullSibMating());
  type("e\ny");
  EXPECT_EQ(run->exitStatus(), 0);
  EXPECT_FALSE(files.has("AAAAA"));
}

TEST_F(InbreedingStart, ASecondTerminalCannotDestroyTheList) {
  graphOf(fullSibMating());
  // The first run still has the list in use. This one leaves without entering or running a list,
  // so its exit must not delete the other's.
  ScriptedRun leaving{qml::program(), calls, files.path()};
  leaving.type("\ne\ny");
  EXPECT_EQ(leaving.exitStatus(), 0);
  ScriptedRun entering{qml::program(), calls, files.path()};
  // Enter Ancestors would empty the list, so it has to fail on the open file first.
  entering.type("\n\n");
  EXPECT_THAT(entering.transcript(), HasSubstr("File already open in module QML "));
  EXPECT_EQ(files.read("AAAAA"), fullSibMating());
}

TEST_F(Ancestors, EnterStartsAfreshAndStoresEachIndividualBeforeItsQuestion) {
  graphOf(fullSibMating());
  type("o\nPup");
  EXPECT_EQ(screen(), screenOf({{2, 5, "Enter NAME of individual to be Examined :"},
                                {4, 5, "Then press Enter twice"},
                                {6, 5, "Pup"}}));
  // The old list is emptied before the first individual is stored.
  EXPECT_EQ(files.read("AAAAA"), "");
  type("\n\nRex of Longacre\n\n123\n-1\n");
  // The entry is on the disk while the question about another individual still waits.
  EXPECT_EQ(files.read("AAAAA"), listEntry("Rex of Longacre", 123, -1));
  EXPECT_EQ(cursor(), (Position{14, 40}));
  EXPECT_TRUE(isCursorVisible());
  type("yPup\n\n1\n\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 1, "CALCULATION of INBREEDING for Pup"},
                      {5, 21, "ENTERING PEDIGREE LIST OF INDIVIDUALS"},
                      {7, 16, "Press ENTER twice for individual - once for Nos."},
                      {9, 4, "No.                 Individual               Sire No.     Dam No."},
                      {11, 5, "2"},
                      {11, 14, "Pup"},
                      {11, 52, "1"},
                      {14, 5, "Record another individual (Y or N)"}}));
  // 40000 does not fit 16 bits and is asked for again; then 2.5 rounds to 2 and 3.5 to 4.
  type("yOdd\n\n40000\n2.5\n3.5\nn");
  EXPECT_EQ(barHeading(), "OPTIONS");
  EXPECT_EQ(files.read("AAAAA"),
            listEntry("Rex of Longacre", 123, -1) + listEntry("Pup", 1) + listEntry("Odd", 2, 4));
}

TEST_F(Ancestors, TheListIsFullAt200AndCanStillBeRun) {
  goToOptions();
  // Each y asks for one more individual. The 200th has none, because the full list replaces the
  // question with a message.
  type("\n\n\n" + repeated("Dog\n\n\n\ny", 199) + "Dog\n\n\n\n");
  EXPECT_EQ(row(14), "The list is full: it can hold no more than 200 individuals");
  EXPECT_EQ(prompt(), "Press Enter to return to OPTIONS ");
  EXPECT_EQ(files.read("AAAAA"), repeated(listEntry("Dog"), 200));
  type("\nc\n");
  EXPECT_EQ(row(1), "0   Completed");
}

TEST_F(Ancestors, CheckKeepsReplacesOrClearsEachField) {
  goToOptions();
  type("\nPup\n\nRex\n\n-1\n125\nyBess\n\n7\n8\nn");
  // Enter on a stored -1 turns it into 0, and 0 keeps the 125.
  type("b\n" + repeated("x", 30) + "\n\n0\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 1, "CALCULATION FOR Pup"},
                      {4, 21, "CHECKING LIST OF INDIVIDUALS"},
                      {6, 1, "Press ENTER if entry is correct"},
                      {6, 50, "Enter -1 for zero"},
                      {8, 1, "No. of individuals  2"},
                      {10, 4, "No.                  Individual                 Sire      Dam"},
                      {12, 5, "2"},
                      {12, 15, "Bess"},
                      {12, 53, "7"},
                      {12, 63, "8"}}));
  EXPECT_EQ(cursor(), (Position{12, 15}));
  // Enter keeps Bess, 1.4 rounds to 1 as sire, and -1 clears the dam.
  type("\n1.4\n-1\n");
  EXPECT_EQ(files.read("AAAAA"), listEntry(repeated("x", 30), 0, 125) + listEntry("Bess", 1, 0));
  EXPECT_EQ(row(14), "Check finished.  Return to OPTIONS or RUN (Enter O or R)");
  EXPECT_EQ(cursor(), (Position{12, 58}));
  type("o");
  EXPECT_EQ(barHeading(), "OPTIONS");
}

TEST_F(Ancestors, CheckSeesNoListBeforeEnterOrRun) {
  // The list is on the disk, but this run has neither entered nor run it, so Check counts 0.
  files.write("AAAAA", fullSibMating());
  goToOptions();
  type("b\n");
  EXPECT_THAT(transcript(), HasSubstr("No. of individuals  0 \n"));
  EXPECT_EQ(barHeading(), "OPTIONS");
}

}  // namespace
}  // namespace suite::test
