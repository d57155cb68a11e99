/*
 * Drives the program from its title screen, through the breeder's address and the choice of a
 * pedigree file, to the options menu. VYK.nam is the catalogue: 30-character names, where the
 * position of a name is the number that prompts A and B ask for. A opens an entry, and a bare
 * Enter there leads to B. B changes or deletes an entry, and a bare Enter there leads to C, which
 * adds a new one.
 */
#include "tests/certificates/certificates_test.h"

namespace suite::test {
namespace {

using CertificatesStart = CertificatesTest;

const std::string stars = "* * * * * * * * * * * * * * * * * * * *";
const std::string promptA =
    "A:  Select pedigree by number or press Enter to change name or for new file: ";
const std::string promptB =
    "B:  Select pedigree by number to change name or press Enter for new file: ";

// Columns count from 1 and the border takes the first, so text at column 20 needs 20 - 2 = 18
// blanks after the border. Padding to 78 puts the right border in column 80.
std::string framed(int column, const std::string& text) {
  return "║" + pad(blanks(column - 2) + text, 78) + "║";
}

TEST_F(CertificatesStart, TheTitleScreenTouchesNoFile) {
  start(zbl::program());
  EXPECT_EQ(row(9), framed(20, stars));
  EXPECT_EQ(row(11), framed(20, "Z I M B R E L"));
  EXPECT_EQ(row(13), "║" + blanks(18) + repeated("█", 39) + blanks(21) + "║");
  EXPECT_EQ(row(18), framed(8, "* * ZIMBREL * *"));
  EXPECT_EQ(row(21),
            framed(8, "Breeder's address, Pedigree files or Names/addresses (B, P or N):"));
  // The question has 65 characters from column 8, so it ends in column 72. One blank follows and
  // the cursor waits in column 74.
  EXPECT_EQ(cursor(), (Position{21, 74}));
  EXPECT_EQ(colourAt({11, 20}), colour::lightRed);
  EXPECT_EQ(colourAt({18, 8}), colour::lightMagenta);
  EXPECT_EQ(colourAt({21, 8}), colour::lightGreen);
  EXPECT_TRUE(std::filesystem::is_empty(files.path()));
}

TEST_F(CertificatesStart, EveryStartAnswerLeadsSomewhere) {
  // After b, six bare Enters pass the address lines and a seventh accepts them, which leads to the
  // second form of the start question.
  const std::string pastBreeder = "b\n\n\n\n\n\n\n\n";
  // Case and outer blanks do not matter, but the answer must be the single letter: "breeder" is
  // treated like an empty answer and leads to the list. Once the breeder's address is done, an
  // empty answer asks for the owner's address instead.
  const std::pair<std::string, std::string> cases[] = {
      {"\n", "LIST of PEDIGREE FILES"},
      {"breeder\n", "LIST of PEDIGREE FILES"},
      {" N \n", "NAMES and ADDRESSES"},
      {pastBreeder + "P\n", "LIST of PEDIGREE FILES"},
      {pastBreeder + "n\n", "NAMES and ADDRESSES"},
      {pastBreeder + "\n", "OWNER'S NAME and ADDRESS"},
      {pastBreeder + "\ns\n", "LIST of PEDIGREE FILES"}};
  for (const auto& [keys, heading] : cases) {
    start(zbl::program());
    type(keys);
    EXPECT_THAT(screen(), HasSubstr(heading)) << keys;
  }
}

TEST_F(CertificatesStart, TheBreedersAddressIsSavedBeforeItsQuestion) {
  start(zbl::program());
  // The three lines passed with Enter have never been written, so they are 3 * 30 = 90 NUL bytes
  // in the new file. The last answer is cut from 35 to 30 characters.
  type("B\n Mrs Hill \n1 High St\n\n\n\n" + repeated("x", 35) + "\n");
  EXPECT_EQ(files.read("tit.nam"),
            pad("Mrs Hill", 30) + pad("1 High St", 30) + nuls(90) + repeated("x", 30));
  // N asks all six lines again and the bare Enters keep them. The NUL lines show as empty.
  type("N\n\n\n\n\n\n\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 28, "BREEDER'S NAME and ADDRESS"},
                      {3, 1, "Please answer the following exactly as you would wish these to"},
                      {4, 1, "appear on the pedigree."},
                      {6, 1, "Six lines of not more than 30 characters."},
                      {9, 1, "Name:    Mrs Hill"},
                      {11, 1, "Address: 1 High St"},
                      {19, 10, repeated("x", 30)},
                      {21, 1, "Correct? (Y or N)"}}));
  type("y\n");
  // The title now stands one row higher, with the stars in row 8 instead of 9, and the question no
  // longer offers the breeder's address.
  EXPECT_EQ(row(3), framed(2, ""));
  EXPECT_EQ(row(8), framed(20, stars));
  EXPECT_EQ(row(10), framed(20, "Z I M B R E L"));
  EXPECT_EQ(row(18), framed(18, "Pedigree files or Names/addresses (P or N):"));
}

TEST_F(CertificatesStart, AFirstPedigreeFileIsAddedThroughPromptsAToC) {
  start(zbl::program());
  // The catalogue is still empty, so 1 names no entry and A is asked again on the next row.
  type("p\n1\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 30, "LIST of PEDIGREE FILES"}, {4, 1, promptA + "1"}, {5, 1, promptA}}));
  type("\n");
  EXPECT_EQ(screen(), screenOf({{2, 1, promptB}}));
  type("\nC:\\Rex");
  EXPECT_EQ(screen(), screenOf({{2, 1, "C:  Enter new pedigree as Drive\\Path\\Name:"},
                                {4, 5, "Press Enter twice when finished"},
                                {6, 5, "C:\\Rex"}}));
  type("\n\n");
  // The catalogue keeps the name as typed, drive included, while the file itself appears as Rex in
  // the scratch directory.
  EXPECT_EQ(files.read("VYK.nam"), pad("C:\\Rex", 30));
  EXPECT_TRUE(files.has("Rex"));
  EXPECT_EQ(screen(), screenOf({{1, 1, "PEDIGREE of C:\\Rex"},
                                {4, 35, "OPTIONS"},
                                {5, 35, "*******"},
                                {7, 24, "Enter individuals    -      I"},
                                {9, 24, "Check individuals    -      C"},
                                {11, 24, "Pedigree list -      -      L"},
                                {13, 24, "Print list    -      -      S"},
                                {15, 24, "Print pedigree       -      P"},
                                {17, 24, "Names/addresses      -      N"},
                                {19, 24, "Exit    -     -      -      E"},
                                {20, 24, repeated("_", 29)},
                                {22, 20, "Select option (i, c, l, s, p, n, e)"}}));
  EXPECT_EQ(colourAt({1, 1}), colour::lightGreen);
  type("E\n");
  EXPECT_EQ(run->exitStatus(), 0);
  EXPECT_EQ(screen(), "");
}

TEST_F(CertificatesStart, TheListPausesAndAsksUntilANumberNamesAnEntry) {
  std::string catalogue;
  for (int number = 1; number <= 21; ++number) {
    catalogue += pad("dog" + std::to_string(number), 30);
  }
  files.write("VYK.nam", catalogue);
  start(zbl::program());
  type("p\n");
  // The list stops after 20 of its 21 entries and goes on after Enter.
  EXPECT_EQ(row(22), " 20        dog20");
  EXPECT_EQ(prompt(), "Press Enter to continue ");
  // None of these numbers names an entry: 22 is past the last one, -1 and .4 are below 1, and 1e30
  // is far out of range. A is asked again after each.
  type("\n22\n-1\n.4\n1e30\n");
  EXPECT_EQ(prompt(), promptA);
  // A fraction is accepted, and 2.5 opens entry 2 rather than 3.
  type("2.5\n");
  EXPECT_EQ(row(1), "PEDIGREE of dog2");
}

TEST_F(CertificatesStart, AChangedNameMovesNoFile) {
  open(1);
  start(zbl::program());
  // The catalogue has one entry, so 2 is refused, as is x, which is no number. B goes on asking
  // until it gets 1.
  type("p\n\n2\nx\n1\nfido");
  EXPECT_EQ(screen(),
            screenOf({{2, 1, promptB + "1"},
                      {4, 5, "Enter new pedigree name as Drive\\Path\\Name or d to delete:"},
                      {6, 5, "Press Enter twice when finished"},
                      {8, 5, "fido"}}));
  type("\n\n");
  EXPECT_EQ(row(1), "PEDIGREE of fido");
  EXPECT_EQ(files.read("VYK.nam"), pad("fido", 30));
  // Only the catalogue entry changes. The individuals stay in rex, and fido is a separate file.
  EXPECT_EQ(files.read("rex"), positions(1));
  EXPECT_TRUE(files.has("fido"));
}

TEST_F(CertificatesStart, ADeletedEntryKeepsItsNumberAndItsFileAndCanBeNamedAgain) {
  files.write("VYK.nam", pad("rex", 30) + pad("fido", 30));
  files.write("rex", positions(1));
  start(zbl::program());
  // D in place of a new name deletes the entry. The last 1 answers prompt A and is refused,
  // because entry 1 is now blank.
  type("p\n\n1\nD\n\n1\n");
  // The entry is blanked rather than removed, since closing the gap would turn fido from number 2
  // into number 1.
  EXPECT_EQ(files.read("VYK.nam"), blanks(30) + pad("fido", 30));
  EXPECT_EQ(screen(), screenOf({{1, 30, "LIST of PEDIGREE FILES"},
                                {3, 2, "1"},
                                {4, 2, "2         fido"},
                                {6, 1, promptA + "1"},
                                {7, 1, promptA}}));
  EXPECT_EQ(colourAt({1, 30}), colour::lightGreen);
  // Giving entry 1 the name rex again opens the old file, so its individuals are listed as before.
  type("\n1\nrex\n\nl\n");
  EXPECT_THAT(row(6), HasSubstr("Dog 1"));
  EXPECT_EQ(files.read("VYK.nam"), pad("rex", 30) + pad("fido", 30));
}

TEST_F(CertificatesStart, ANameThatDoesNotOpenLeavesTheCatalogueAsItWas) {
  files.write("VYK.nam", pad("rex", 30));
  // At B, 1 leads to changing a name and a bare Enter to adding one. On both paths the file must
  // open before the catalogue is written, or a name that cannot be opened would stay listed.
  for (const std::string answerAtB : {"1\n", "\n"}) {
    start(zbl::program());
    type("p\n\n" + answerAtB + "A:\\FIDO\n\n");
    expectFatalError("Path not found", "ZBL");
    EXPECT_EQ(files.read("VYK.nam"), pad("rex", 30));
  }
}

}  // namespace
}  // namespace suite::test
