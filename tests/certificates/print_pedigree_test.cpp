/*
 * Drives the print option of an open pedigree with typed keys and checks the screen, the stored
 * files and the exact printed lines. The fixture first fills tit.nam with twelve address lines of
 * 30 characters. The questions come in the order owner, sex, date of birth, layout, ready to
 * print. Individuals are numbered so that the parents of n are 2n (sire) and 2n + 1 (dam), which
 * decides where each ancestor stands on the expected pages.
 */
#include "tests/certificates/certificates_test.h"

namespace suite::test {
namespace {

const std::string iCertify =
    "I certify that this pedigree is correct to the best of my knowledge.    Signed:";

class CertificatesPrinting : public CertificatesTest {
 protected:
  CertificatesPrinting() {
    std::string addresses;
    // The breeder's six lines take bytes 0 to 179 and the owner's six take 180 to 359. The offsets
    // 180 and 210 used further down depend on this order and on the width of 30.
    for (const auto person : {breeder, owner}) {
      for (int line = 1; line <= 6; ++line) {
        addresses += person(line);
      }
    }
    files.write("tit.nam", addresses);
  }

  static std::string breeder(int line) { return pad("breeder " + std::to_string(line), 30); }
  static std::string owner(int line) { return pad("owner " + std::to_string(line), 30); }
};

TEST_F(CertificatesPrinting, Horizontal) {
  open(31);
  // The s skips the owner's address. Sex and date of birth each take a second Enter, and the last
  // Enter is an empty answer to H or V, which selects the horizontal layout.
  type("p\ns\nMale\n\n1/2/20\n\n\n");
  EXPECT_EQ(screen(),
            "Horizntal or Vertical pedigree (H or V)\n\nSet printer for 15 sharacters per inch\n\n"
            "Ready to print (Y or N):");
  // An empty answer here counts as yes and starts the printing.
  type("\n");
  EXPECT_THAT(transcript(), HasSubstr("\nPlease wait. . .\n"));
  EXPECT_TRUE(isAtOptions());
  Lines page;
  // Generations 2 to 5 start at columns 17, 55, 93 and 133, each registration one row below its
  // name. For example, 4 stands at column 55, its parents 8 and 9 at column 93, and the parents of
  // 8, which are 16 and 17, at column 133. Sex is padded to 6 characters and date of birth to 10.
  addLines(page, {{{8, "* * ZIMBREL * *"}, {76, "PEDIGREE CERTIFICATE"}},
                  {},
                  {{8, "NAME: "}, {14, name(1)}, {60, "SEX: "}, {65, "Male  "}},
                  {},
                  {{8, "REGISTRATION: "}, {22, reg(1)}, {60, "BORN: "}, {66, "1/2/20    "}},
                  {},
                  {{8, "OWNER:"}, {17, owner(1)}, {133, name(16)}},
                  {{8, "ADDRESS:"}, {17, owner(2)}, {93, name(8)}, {133, reg(16)}},
                  {{17, owner(3)}, {93, reg(8)}, {133, name(17)}},
                  {{17, owner(4)}, {55, name(4)}, {132, "_" + reg(17)}},
                  {{17, owner(5)}, {55, reg(4)}, {133, name(18)}},
                  {{17, owner(6)}, {93, name(9)}, {133, reg(18)}},
                  {{93, reg(9)}, {133, name(19)}},
                  {{17, name(2)}, {132, "_" + reg(19)}},
                  {{17, reg(2)}, {133, name(20)}},
                  {{93, name(10)}, {133, reg(20)}},
                  {{93, reg(10)}, {133, name(21)}},
                  {{55, name(5)}, {132, "_" + reg(21)}},
                  {{55, reg(5)}, {133, name(22)}},
                  {{93, name(11)}, {133, reg(22)}},
                  {{93, reg(11)}, {133, name(23)}},
                  {{132, "_" + reg(23)}},
                  {{133, name(24)}},
                  {{93, name(12)}, {133, reg(24)}},
                  {{93, reg(12)}, {133, name(25)}},
                  {{55, name(6)}, {132, "_" + reg(25)}},
                  {{55, reg(6)}, {133, name(26)}},
                  {{93, name(13)}, {133, reg(26)}},
                  {{93, reg(13)}, {133, name(27)}},
                  {{17, name(3)}, {132, "_" + reg(27)}},
                  {{17, reg(3)}, {133, name(28)}},
                  {{93, name(14)}, {133, reg(28)}},
                  {{93, reg(14)}, {133, name(29)}},
                  {{55, name(7)}, {132, "_" + reg(29)}},
                  {{8, "Breeder:"}, {17, breeder(1)}, {55, reg(7)}, {133, name(30)}},
                  {{8, "Address:"}, {17, breeder(2)}, {93, name(15)}, {133, reg(30)}},
                  {{17, breeder(3)}, {93, reg(15)}, {133, name(31)}},
                  {{17, breeder(4)}, {133, reg(31)}},
                  {{17, breeder(5)}},
                  {{17, breeder(6)}},
                  {},
                  {{54, iCertify}},
                  {},
                  {{128, "Date:"}}});
  ASSERT_EQ(page.size(), 44U);
  EXPECT_EQ(printed(), page);
}

TEST_F(CertificatesPrinting, Vertical) {
  open(31);
  type("p\ns\nFemale\n\n1 Feb 20\n\nV\n");
  EXPECT_THAT(screen(),
              EndsWith("Set printer for 15 characters per inch\n\nReady to print (Y or N)"));
  type("y\n");
  EXPECT_THAT(transcript(), HasSubstr("\nPLease wait. . .\n"));
  Lines page;
  addLines(page, {{{8, "* * ZIMBREL * *"}, {60, "PEDIGREE CERTIFICATE"}},
                  {},
                  {{8, "BREEDER: "}, {17, breeder(1)}},
                  {{17, "breeder 2, breeder 3, breeder 4"}},
                  {{17, "breeder 5, " + breeder(6)}},
                  {},
                  {{8, "OWNER: "}, {15, owner(1)}},
                  {{17, "owner 2, owner 3, owner 4"}},
                  {{17, "owner 5, " + owner(6)}},
                  {},
                  {{8, "NAME: "}, {14, name(1)}, {71, "SEX: "}, {76, "Female"}},
                  {},
                  {{8, "REGISTRATION: "}, {22, reg(1)}, {70, "BORN: "}, {76, "1 Feb 20  "}},
                  {},
                  {{8, "SIRE: "}, {14, name(2)}, {62, "REGISTRATION: "}, {76, reg(2)}},
                  {},
                  {{8, "DAM:  "}, {14, name(3)}, {62, "REGISTRATION: "}, {76, reg(3)}},
                  {},
                  {}});
  // Each grandparent takes a block of ten rows, the last one empty. For grandparent 5 the sire is
  // 10 and the dam 11, and column 84 holds their parents 20 to 23. With 19 rows above the four
  // blocks and 4 below, the page has 63 rows.
  for (int grandparent = 4; grandparent <= 7; ++grandparent) {
    const int sire = 2 * grandparent;
    const int dam = sire + 1;
    addLines(page, {{{84, name(2 * sire)}},
                    {{46, name(sire)}, {84, reg(2 * sire)}},
                    {{46, reg(sire)}, {84, name(2 * sire + 1)}},
                    {{84, reg(2 * sire + 1)}},
                    {{8, name(grandparent)}},
                    {{8, reg(grandparent)}, {84, name(2 * dam)}},
                    {{46, name(dam)}, {84, reg(2 * dam)}},
                    {{46, reg(dam)}, {84, name(2 * dam + 1)}},
                    {{84, reg(2 * dam + 1)}},
                    {}});
  }
  addLines(page, {{}, {{15, iCertify}}, {}, {{89, "Date:"}}});
  ASSERT_EQ(page.size(), 63U);
  EXPECT_EQ(printed(), page);
}

TEST_F(CertificatesPrinting, BlankLinesKeepTheirCommasAndWhatIsMissingPrintsAsBlanks) {
  // The file stops after the breeder's 180 bytes, so the owner's lines are absent rather than
  // blank. They must still print as blanks.
  files.write("tit.nam", breeder(1) + breeder(2) + blanks(120));
  open(1);
  type("p\ns\n\n\n\n\nv\ny\n");
  const Lines page = printed();
  ASSERT_EQ(page.size(), 63U);
  EXPECT_EQ(page[3], blanks(16) + "breeder 2, , ");
  EXPECT_EQ(page[4], blanks(16) + ", " + blanks(30));
  EXPECT_EQ(page[6], "       OWNER: " + blanks(30));
  EXPECT_EQ(page[7], blanks(16) + ", , ");
  // Row 19 is the first row of the first grandparent block: 83 blanks lead to column 84, and 30
  // more stand for the missing name of individual 16.
  EXPECT_EQ(page[19], blanks(83 + 30));
}

TEST_F(CertificatesPrinting, BlanksEmptyTheLinesThatTheLastOwnerLeft) {
  open(1);
  type("p\np\nAsh\n1\n2\n3\n4\n5\nn\np\n Birch \n\na,b\nab\n \n   \n \n");
  // The 120 characters cover "ab" and the three cleared lines after it.
  EXPECT_EQ(files.read("tit.nam").substr(180), pad("Birch", 30) + pad("1", 30) + pad("ab", 120));
}

TEST_F(CertificatesPrinting, TheOwnerIsSavedBeforeItsQuestionAndNAsksFromTheTop) {
  const std::string before = files.read("tit.nam");
  open(1);
  type("p\n\nMiss New\n\n\n\n\nThe last line\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 28, "OWNER'S NAME and ADDRESS"},
                      {3, 1, "Proceed or skip (P or S)"},
                      {5, 1, "Please answer the following exactly as you would wish these to"},
                      {6, 1, "appear on the pedigree."},
                      {8, 1, "Six lines of not more than 30 characters."},
                      {11, 1, "Name:    Miss New"},
                      {13, 1, "Address: owner 2"},
                      {15, 10, "owner 3"},
                      {17, 10, "owner 4"},
                      {19, 10, "owner 5"},
                      {21, 10, "The last line"},
                      {23, 1, "Correct? (Y or N)"}}));
  EXPECT_EQ(files.read("tit.nam"), before.substr(0, 180) + pad("Miss New", 30) +
                                       before.substr(210, 120) + pad("The last line", 30));
  type("n\n");
  EXPECT_EQ(prompt(), "Proceed or skip (P or S) ");
}

TEST_F(CertificatesPrinting, ADeclinedPrintStoresSexAndBornAndTheNextAsksAfresh) {
  open(1);
  // Sex keeps 6 characters, so " dog" is lost, and the date keeps 10, so the x is dropped.
  type("p\nS\nFemale dog\n\n01/02/2020x");
  EXPECT_EQ(screen(),
            screenOf({{1, 31, "PRINTING PEDIGREE"},
                      {4, 1, "Please enter sex (Male or Female):  Female"},
                      {6, 1, "Please enter date of birth (dd/mm/yy or dd mmm yy):  01/02/2020"}}));
  EXPECT_EQ(colourAt({6, 1}), colour::lightGreen);
  type("\n\nh\nN\n");
  // The two answers are stored without a separator, 6 + 10 = 16 bytes, even though N declined the
  // print.
  EXPECT_EQ(files.read("sex"), "Female01/02/2020");
  // The bare Enters store blanks instead of keeping the previous sex and date, unlike the bare
  // Enters in the owner's address.
  type("p\ns\n\n\n\n\nv\nn\n");
  EXPECT_TRUE(isAtOptions());
  EXPECT_EQ(files.read("sex"), blanks(16));
  EXPECT_FALSE(files.has("LPT1"));
}

}  // namespace
}  // namespace suite::test
