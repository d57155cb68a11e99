/*
 * Takes the KSMY program from its title screen through choosing, creating and renaming databases
 * to the ways of leaving them. A database here is a pair of files, one of matings and one of
 * stock, and KSM.nam lists the pairs as entries of two 30-character paths. Several tests check
 * that an entry still names the real files when a step is cut short. Esc acts once in a run, so a
 * test that needs it again starts the program anew.
 */
#include "tests/matings/matings_test.h"

namespace suite::test {
namespace {

using MatingsStart = MatingsTest;

const std::string exitQuestion = screenOf({{10, 5, "Are you sure (Y or N)"}});

TEST_F(MatingsStart, TheTitleScreenLeadsToDatabasesAndTouchesNoFile) {
  start(ksmy::program());
  EXPECT_EQ(row(10), "║" + pad(blanks(20) + repeated("* ", 18), 78) + "║");
  EXPECT_EQ(row(12), "║" + pad(blanks(20) + "K E L S A M Y", 78) + "║");
  EXPECT_EQ(row(15), "║" + blanks(20) + repeated("─", 35) + blanks(23) + "║");
  EXPECT_EQ(row(19), "║" + pad("      * * KELSAMY * *", 78) + "║");
  EXPECT_EQ(prompt(), "║      Press Enter for databases ");
  // The frame, 6 blanks, the 25 characters of the prompt and one more blank fill 33 columns, so
  // the cursor waits in column 34.
  EXPECT_EQ(cursor(), (Position{21, 34}));
  EXPECT_EQ(colourAt({12, 22}), colour::yellow);
  EXPECT_EQ(colourAt({15, 22}), colour::red);
  EXPECT_EQ(colourAt({19, 8}), colour::lightMagenta);
  type("\n");
  EXPECT_EQ(row(1), "");
  expectBar({"DATABASES",
             {"Databases", "Rename database", "Create database"},
             19,
             {7, 17},
             {8, 37},
             {12, 32}});
  EXPECT_TRUE(std::filesystem::is_empty(files.path()));
}

TEST_F(MatingsStart, EachBarStandsUnderTheHeadOfItsOwnDatabase) {
  open(littersOfRex(2), {{"Rex"}});
  const std::string recordsHead = "DATABASE: litters\n\nNo. of records:  2\n\n";
  const std::string stockHead = "DATABASE: stock\n\nNo. of records:  1\n\n";
  EXPECT_THAT(screen(), StartsWith(recordsHead));
  expectBar({"OPTIONS",
             {"New record", "Retrieve record", "Modify record", "List matings", "Stock", "Printing",
              "Exit"},
             19,
             {8, 20},
             {9, 38},
             {12, 32}});
  type("f\n");
  EXPECT_THAT(screen(), StartsWith(recordsHead));
  expectBar({"PRINTING",
             {"Print records", "Print matings", "Options"},
             17,
             {10, 18},
             {11, 38},
             {14, 33}});
  type("c\ne\n");
  EXPECT_THAT(screen(), StartsWith(stockHead));
  expectBar(
      {"STOCK",
       {"New record", "Retrieve record", "Modify record", "List of stock", "Index of stock",
        "Search for individual", "Individual's litters", "Mini-pedigree", "Printing", "Options"},
       25,
       {6, 21},
       {7, 39},
       {10, 30},
       23});
  type("i\n");
  EXPECT_THAT(screen(), StartsWith(stockHead));
  expectBar({"PRINTING",
             {"Print stock list", "Print ind's litters", "Print stock index", "Stock", "Options"},
             23,
             {8, 18},
             {9, 37},
             {12, 30}});
}

TEST_F(MatingsStart, LeavingAScreenEarlyLeadsToItsOwnBarAndChangesNothing) {
  // Each pair gives keys typed from OPTIONS and the bar they must reach. An empty number, a 0 and
  // an "n" to a question are all ways to leave early, and those that stop at the printing question
  // must not create LPT1.
  const std::pair<std::string, std::string> cases[] = {{"b\n\n", "OPTIONS"},
                                                       {"c\n0\n", "OPTIONS"},
                                                       {"g\nn", "OPTIONS"},
                                                       {"f\n\n\n", "PRINTING litters"},
                                                       {"f\n\n1\nn", "OPTIONS"},
                                                       {"f\nb\n1\n1\nn", "OPTIONS"},
                                                       {"e\nb\n\n", "STOCK"},
                                                       {"e\nc\n0\n", "STOCK"},
                                                       {"e\nh\n\n", "STOCK"},
                                                       {"e\nj\n", "OPTIONS"},
                                                       {"e\ni\n\n1\n1\nn", "STOCK"},
                                                       {"e\ni\nb\nRex\nmn", "PRINTING stock"},
                                                       {"e\ni\nc\n1\n1\nn", "PRINTING stock"},
                                                       {"e\ni\nd\n", "STOCK"},
                                                       {"e\ni\ne\n", "OPTIONS"}};
  for (const auto& [keys, expected] : cases) {
    // Writes both files anew and restarts, so that one case cannot change the next.
    open(littersOfRex(1), {{"Rex"}});
    type(keys);
    EXPECT_EQ(bar(), expected) << keys;
    EXPECT_EQ(files.read("litters"), bytesOf(littersOfRex(1)));
    EXPECT_EQ(files.read("stock"), Individual{"Rex"}.bytes());
  }
  EXPECT_FALSE(files.has("LPT1"));
}

TEST_F(MatingsStart, CreateAppendsAPairInANewDirectory) {
  files.write("KSM.nam", entry("a", "b"));
  start(ksmy::program());
  // The answer is a whole line here. "no" still leads to the name of a directory, while "n" or "N"
  // alone, in the next test, skips it.
  type("\nc\nno");
  EXPECT_EQ(screen(), "    CREATING NEW DATABASE\n\n    Make a directory (Y or N): no");
  type("\nC:\\CATS");
  EXPECT_EQ(screen(), screenOf({{1, 5, "CREATING NEW DATABASE"},
                                {3, 5, "Enter name for directory as Drive:\\Name"},
                                {5, 5, "Then press ENTER twice"},
                                {7, 5, "C:\\CATS"}}));
  type("\n\nC:\\CATS\\LIT\n\nC:\\CATS\\STK");
  EXPECT_EQ(screen(),
            screenOf({{1, 5, "CREATING NEW DATABASE"},
                      {3, 5, "Enter name for new Records database as Drive:\\Path\\Name:"},
                      {5, 5, "Then press ENTER twice"},
                      {7, 5, "C:\\CATS\\LIT"},
                      {9, 5, "* * * * *"},
                      {11, 5, "Enter name for new Stock database as Drive:\\Path\\Name:"},
                      {13, 5, "Then press ENTER twice"},
                      {15, 5, "C:\\CATS\\STK"}}));
  type("\n\n");
  EXPECT_EQ(row(1), "DATABASE: C:\\CATS\\LIT");
  EXPECT_EQ(files.read("KSM.nam"), entry("a", "b") + entry("C:\\CATS\\LIT", "C:\\CATS\\STK"));
  EXPECT_TRUE(files.has("CATS/LIT") && files.has("CATS/STK"));
  type("g\ny");
  EXPECT_EQ(run->exitStatus(), 0);
  EXPECT_EQ(screen(), "");
}

TEST_F(MatingsStart, APairThatDoesNotOpenGetsNoEntry) {
  start(ksmy::program());
  // The Esc comes in the second path, when the first is already entered, and yet there is no
  // "lit": the records file is not made while the stock path is still open.
  type("\nc\nN\nlit\n\nst" + esc + "y");
  EXPECT_EQ(run->exitStatus(), 0);
  EXPECT_FALSE(files.has("lit"));
  const std::pair<std::string, std::string> cases[] = {
      {"A:\\STOCK", "Path not found"}, {"", "Bad file name"}, {"LIT", "File already open"}};
  // A fatal error ends the run, so each case starts again. "LIT" differs from "lit" only in case
  // and so names the file already open for the records.
  for (const auto& [stockPath, message] : cases) {
    start(ksmy::program());
    type("\nc\nn\nlit\n\n" + stockPath + "\n\n");
    expectFatalError(message, "KSMY");
  }
  EXPECT_EQ(files.read("KSM.nam"), "");
}

TEST_F(MatingsStart, SelectListsBothPathsAndAsksUntilANumberNamesAPair) {
  start(ksmy::program());
  // With an empty catalogue, both selecting and renaming go back to the bar after a number instead
  // of asking again without end.
  type("\n\n1\nb\n1\n");
  EXPECT_EQ(bar(), "DATABASES") << "an empty catalogue is no dead end";

  // The program is already running, so the list must be read from KSM.nam when it is asked for,
  // not once at the start.
  files.write("KSM.nam", entry("a", "b") + entry("c", "d"));
  type("\n3\n0\n");
  EXPECT_EQ(screen(), screenOf({{1, 31, "LIST of DATABASES"},
                                {3, 1, columns({{2, "1"}, {12, "a"}, {44, "b"}})},
                                {4, 1, columns({{2, "2"}, {12, "c"}, {44, "d"}})},
                                {6, 1, "Select database by number: 3"},
                                {7, 1, "Select database by number: 0"},
                                {8, 1, "Select database by number:"}}));
  // 2.4 counts as 2, so the second pair opens, and STOCK then shows the second path of that pair,
  // "d".
  type("2.4\ne\n");
  EXPECT_EQ(row(1), "DATABASE: d");
}

TEST_F(MatingsStart, RenameMovesBothFiles) {
  open(littersOfRex(1), {{"Rex"}});
  start(ksmy::program());
  // 7, 8 and 9 name no pair and are asked for again on the same row, so only the 1 is seen.
  type("\nb\n7\n8\n9\n1\nlit2\n\nstock2");
  EXPECT_EQ(screen(),
            screenOf({{1, 5, "RENAMING"},
                      {3, 5, "Select database by number to rename: 1"},
                      {5, 5, "Name to be change: litters"},
                      {7, 5, "Enter new name for Records database as Drive:\\Path\\Name:"},
                      {9, 5, "Then press ENTER twice"},
                      {11, 5, "lit2"},
                      {13, 5, "* * * * *"},
                      {15, 5, "Name to be change: stock"},
                      {17, 5, "Enter new name for Stock database as Drive:\\Path\\Name:"},
                      {19, 5, "Then press ENTER twice"},
                      {21, 5, "stock2"}}));
  type("\n\n");
  EXPECT_THAT(screen(), StartsWith("DATABASE: lit2\n\nNo. of records:  1\n"));
  EXPECT_EQ(files.read("KSM.nam"), entry("lit2", "stock2"));
  EXPECT_EQ(files.read("stock2"), Individual{"Rex"}.bytes());
  EXPECT_FALSE(files.has("litters") || files.has("stock"));
}

TEST_F(MatingsStart, ARenameCutShortLeavesTheEntryNamingTheRealFiles) {
  open(littersOfRex(1), {{"Rex"}});
  // The cases build on each other, since the files are written only once. The second has one of
  // the two Enters that end a path, so nothing moves. The third moves the records file before the
  // Esc, and the entry must already say "lit2". The fourth moves it on to "lit3" and then fails,
  // because the stock file cannot take that name as well.
  const std::pair<std::string, std::string> cases[] = {{"stock\n\n", "litters"},
                                                       {"lit2\n" + esc + "\ny", "litters"},
                                                       {"lit2\n\nsto" + esc + "y", "lit2"},
                                                       {"lit3\n\nlit3\n\n", "lit3"}};
  for (const auto& [keys, recordsPath] : cases) {
    start(ksmy::program());
    type("\nb\n1\n" + keys);
    EXPECT_EQ(files.read("KSM.nam"), entry(recordsPath, "stock")) << keys;
    EXPECT_EQ(files.read(recordsPath), bytesOf(littersOfRex(1)));
    EXPECT_EQ(files.read("stock"), Individual{"Rex"}.bytes());
  }
  expectFatalError("File already exists", "KSMY");
}

TEST_F(MatingsStart, NoAfterAnEscBeforeAPairIsOpenLeadsToDatabases) {
  files.write("KSM.nam", entry("a", "b"));
  for (const std::string& keys : {esc + "\n", "\n" + esc, "\n\n1" + esc + "\n"}) {
    start(ksmy::program());
    type(keys);
    EXPECT_EQ(screen(), exitQuestion);
    // The first Esc was spent on reaching the question, so the one after "n" and the one after
    // opening the pair do nothing.
    type("n" + esc);
    EXPECT_EQ(bar(), "DATABASES");
    type("\n1\n" + esc);
    EXPECT_EQ(bar(), "OPTIONS");
  }
}

TEST_F(MatingsStart, OnlyTheFirstEscOfARunActsEvenAtTheExitQuestion) {
  // "e" opens STOCK, yet "n" leads to OPTIONS. "g" brings up the question itself, where the Esc
  // changes nothing but still counts as the first, so the next one is ignored.
  for (const std::string keys : {"e\n", "g\n"}) {
    open({});
    type(keys + esc);
    EXPECT_EQ(screen(), exitQuestion);
    type("n" + esc);
    EXPECT_EQ(bar(), "OPTIONS");
  }
}

TEST_F(MatingsStart, AFormIsWrittenOnlyIfItsLastEnterCameBeforeTheEsc) {
  // One Enter picks New record. The 36 after "Rex" are 10 for the text fields, 1 for the number,
  // 24 for the young and the first of the 2 that end the notes.
  const std::string allButLastEnter = "\nRex" + repeated("\n", 36);
  open({});
  type(allButLastEnter + esc + "\n");
  EXPECT_EQ(screen(), exitQuestion);
  EXPECT_EQ(colourAt({1, 1}).paper, Hue::Black);
  EXPECT_EQ(files.read("litters"), "");

  // A new run is needed, since the Esc of the last one is spent.
  open({});
  type(allButLastEnter + "\n" + esc + "y");
  EXPECT_EQ(run->exitStatus(), 0);
  EXPECT_EQ(files.read("litters"), Mating{"Rex"}.bytes());
}

}  // namespace
}  // namespace suite::test
