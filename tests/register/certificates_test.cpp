/*
 * Compares the printed pedigree certificates, in three styles, line by line with pages built from
 * the same animals. The keys follow one path: `h`, the record number, `c`, then `s` to skip or `i`
 * to insert the owner's address, then the style and `y` to print. A certificate draws on two
 * sources, the records given to `open` and the names and addresses in `tit.nam`. Animal n has sire
 * 2n and dam 2n + 1, and the loops that build the expected rows depend on that.
 */
#include "tests/register/register_test.h"

namespace suite::test {
namespace {

using Page = std::vector<std::vector<Placed>>;

const std::string titleLine = "* * * DROVANTIC * * *";
const std::string iCertify = "I certify that this pedigree is correct to the best of my knowledge.";

// The constructor writes the address file before the test body runs, so a test can still replace
// it ahead of `open`.
class RegisterCertificates : public RegisterTest {
 protected:
  RegisterCertificates() {
    // The file is twelve fields of 30 characters without line ends: the breeder's name and five
    // address lines from byte 0, then the owner's from byte 180.
    std::string addresses = pad("Mrs Breeder", 30);
    for (const std::string line :
         {"breeder 1", "breeder 2", "breeder 3", "breeder 4", "breeder 5", "Mr Owner", "owner 1",
          "owner 2", "owner 3", "owner 4", "owner 5"}) {
      addresses += pad(line, 30);
    }
    files.write("tit.nam", addresses);
  }
};

TEST_F(RegisterCertificates, Horizontal) {
  open(fullPedigree());
  type("h\n1\nc\ns");
  EXPECT_EQ(row(4), "No. of recaords:  31");
  expectBar({"PEDIGREE STYLE",
             {"Horizontal", "Vertical 15", "Vertical 17"},
             15,
             {7, 17},
             {8, 35},
             {12, 33}});
  type("\n");
  EXPECT_EQ(
      screen(),
      "\nHORIZONTAL STYLE\n\nSet printer for 15 characters per inch\n\nReady to print (Y or N)");
  type("y");
  EXPECT_EQ(barHeading(), "OPTIONS");
  Lines page;
  // Each inner list is one printed line, made of texts and their columns. Parents start in column
  // 17, grandparents in 55, great grandparents in 93 and the last generation in 133. The dams of
  // that generation have an underscore before their registration, except animal 31. The owner's
  // address shares these lines, and its fifth line does not appear in this style.
  addLines(
      page,
      {{{8, titleLine}, {76, "PEDIGREE CERTIFICATE"}},
       {},
       {{8, "NAME: Ch 1 " + name(1)}, {100, "SEX: Male  "}},
       {},
       {{8, "REGISTRATION: " + registration(1)}, {100, "BORN: 1/2/20    "}},
       {},
       {{8, "OWNER:   " + pad("Mr Owner", 30)}},
       {{17, pad("owner 1", 30)}, {93, title(8)}, {133, name(16)}},
       {{17, pad("owner 2", 30)}, {93, name(8)}, {133, registration(16)}},
       {{17, pad("owner 3", 30)}, {55, title(4)}, {93, registration(8)}, {133, name(17)}},
       {{17, pad("owner 4", 30)}, {55, name(4)}, {132, "_" + registration(17)}},
       {{55, registration(4)}, {93, title(9)}, {133, name(18)}},
       {{93, name(9)}, {133, registration(18)}},
       {{17, title(2)}, {93, registration(9)}, {133, name(19)}},
       {{17, name(2)}, {132, "_" + registration(19)}},
       {{17, registration(2)}, {93, title(10)}, {133, name(20)}},
       {{93, name(10)}, {133, registration(20)}},
       {{55, title(5)}, {93, registration(10)}, {133, name(21)}},
       {{55, name(5)}, {132, "_" + registration(21)}},
       {{55, registration(5)}, {93, title(11)}, {133, name(22)}},
       {{93, name(11)}, {133, registration(22)}},
       {{93, registration(11)}, {133, name(23)}},
       {{132, "_" + registration(23)}},
       {{93, title(12)}, {133, name(24)}},
       {{93, name(12)}, {133, registration(24)}},
       {{55, title(6)}, {93, registration(12)}, {133, name(25)}},
       {{55, name(6)}, {132, "_" + registration(25)}},
       {{55, registration(6)}, {93, title(13)}, {133, name(26)}},
       {{93, name(13)}, {133, registration(26)}},
       {{17, title(3)}, {93, registration(13)}, {133, name(27)}},
       {{17, name(3)}, {132, "_" + registration(27)}},
       {{17, registration(3)}, {93, title(14)}, {133, name(28)}},
       {{93, name(14)}, {133, registration(28)}},
       {{55, title(7)}, {93, registration(14)}, {133, name(29)}},
       {{8, "BREEDER: " + pad("Mrs Breeder", 30)}, {55, name(7)}, {132, "_" + registration(29)}},
       {{17, pad("breeder 1", 30)}, {55, registration(7)}, {93, title(15)}, {133, name(30)}},
       {{17, pad("breeder 2", 30)}, {93, name(15)}, {133, registration(30)}},
       {{17, pad("breeder 3", 30)}, {93, registration(15)}, {133, name(31)}},
       {{17, pad("breeder 4", 30)}, {133, registration(31)}},
       {{17, pad("breeder 5", 30)}},
       {},
       {{54, iCertify + "    Signed:"}},
       {},
       {{128, "Date:"}}});
  ASSERT_EQ(page.size(), 44U);
  EXPECT_EQ(printed(), page);
}

TEST_F(RegisterCertificates, Vertical15) {
  open(fullPedigree());
  type("h\n1\nc\nsb\ny");
  Lines page;
  // Several address lines share a printed one here, parted by a single blank instead of their
  // padding.
  addLines(page, {{{8, titleLine}, {60, "PEDIGREE CERTIFICATE"}},
                  {},
                  {{8, "Breeder: " + pad("Mrs Breeder", 30)}},
                  {{17, "breeder 1 breeder 2 breeder 3"}},
                  {{17, "breeder 4 " + pad("breeder 5", 30)}},
                  {},
                  {{8, "Owner: " + pad("Mr Owner", 30)}},
                  {{15, "owner 1 owner 2 " + pad("owner 3", 30)}},
                  {{15, "owner 4 " + pad("owner 5", 30)}},
                  {},
                  {{8, "NAME: Ch 1 " + name(1)}, {70, "SEX: Male  "}},
                  {},
                  {{8, "REGISTRATION: " + registration(1)}, {70, "BORN: 1/2/20    "}},
                  {},
                  {{8, "SIRE: Ch 2 " + name(2)}, {70, registration(2)}},
                  {},
                  {{8, "DAM:  Ch 3 " + name(3)}, {70, registration(3)}},
                  {},
                  {},
                  {}});
  // Each round is one grandparent q with its parents 2q and 2q + 1 and their parents 4q to 4q + 3.
  // For q = 5 these are 10, 11 and 20 to 23. The last column gives title and name without a
  // registration.
  for (int q = 4; q <= 7; ++q) {
    addLines(page, {{{84, title(4 * q)}},
                    {{46, title(2 * q)}, {84, name(4 * q)}},
                    {{46, name(2 * q)}, {84, title(4 * q + 1)}},
                    {{46, registration(2 * q)}, {84, name(4 * q + 1)}},
                    {{8, title(q)}},
                    {{8, name(q)}, {84, title(4 * q + 2)}},
                    {{8, registration(q)}, {46, title(2 * q + 1)}, {84, name(4 * q + 2)}},
                    {{46, name(2 * q + 1)}, {84, title(4 * q + 3)}},
                    {{46, registration(2 * q + 1)}, {84, name(4 * q + 3)}},
                    {}});
  }
  addLines(page, {{{15, iCertify + "    Signed:"}}, {}, {{89, "Date:"}}});
  // Twenty lines above, four blocks of ten and three lines at the foot make 63.
  ASSERT_EQ(page.size(), 63U);
  EXPECT_EQ(printed(), page);
}

TEST_F(RegisterCertificates, Vertical17) {
  open(fullPedigree());
  type("h\n1\nc\nsc\n");
  EXPECT_EQ(row(4), "Set printer for 17 characters per inch");
  type("y");
  Lines page;
  addLines(page, {{{4, titleLine}, {60, "PEDIGREE CERTIFICATE"}},
                  {},
                  {{4, "Breeder: " + pad("Mrs Breeder", 30)}},
                  {{17, "breeder 1 breeder 2 " + pad("breeder 3", 30)}},
                  {{17, "breeder 4 " + pad("breeder 5", 30)}},
                  {},
                  {{4, "Owner: " + pad("Mr Owner", 30)}},
                  {{17, "owner 1 owner 2 " + pad("owner 3", 30)}},
                  {{17, "owner 4 " + pad("owner 5", 30)}},
                  {},
                  {{4, "NAME: Ch 1 " + name(1)}, {75, "SEX: Male  "}},
                  {},
                  {{4, "REGISTRATION: " + registration(1)}, {75, "BORN: 1/2/20    "}}});
  // Each round is one parent p with three generations behind it. For p = 3 these are 6 and 7, 12
  // to 15 and 24 to 31.
  for (const int p : {2, 3}) {
    // `Page(n)` is n empty lines: two before the sire's block and three before the dam's.
    addLines(page, Page(p == 2 ? 2 : 3));
    addLines(page, {{{101, title(8 * p)}},
                    {{68, title(4 * p)}, {101, name(8 * p)}},
                    {{68, name(4 * p)}, {101, title(8 * p + 1)}},
                    {{68, registration(4 * p)}, {101, name(8 * p + 1)}},
                    {{35, title(2 * p)}},
                    {{35, name(2 * p)}, {101, title(8 * p + 2)}},
                    {{35, registration(2 * p)}, {68, title(4 * p + 1)}, {101, name(8 * p + 2)}},
                    {{68, name(4 * p + 1)}, {101, title(8 * p + 3)}},
                    {{68, registration(4 * p + 1)}, {101, name(8 * p + 3)}},
                    {{4, title(p)}},
                    {{4, name(p)}},
                    {{4, registration(p)}, {101, title(8 * p + 4)}},
                    {{68, title(4 * p + 2)}, {101, name(8 * p + 4)}},
                    {{68, name(4 * p + 2)}, {101, title(8 * p + 5)}},
                    {{68, registration(4 * p + 2)}, {101, name(8 * p + 5)}},
                    {{35, title(2 * p + 1)}},
                    {{35, name(2 * p + 1)}, {101, title(8 * p + 6)}},
                    {{35, registration(2 * p + 1)}, {68, title(4 * p + 3)}, {101, name(8 * p + 6)}},
                    {{68, name(4 * p + 3)}, {101, title(8 * p + 7)}},
                    {{68, registration(4 * p + 3)}, {101, name(8 * p + 7)}}});
  }
  addLines(page, {{}, {}, {{4, iCertify}, {90, "Signed:"}}, {}, {{90, "Date:"}}});
  // The heading takes 13 lines, the sire's block 2 + 20, the dam's 3 + 20 and the foot 5, which
  // makes 63.
  ASSERT_EQ(page.size(), 63U);
  EXPECT_EQ(printed(), page);
}

TEST_F(RegisterCertificates, UnrecordedAncestorsPrintNothing) {
  open({{"Rex"}});
  type("h\n1\nc\ns\ny");
  const Lines page = printed();
  ASSERT_EQ(page.size(), 44U);
  // The empty title still leaves its blank, so two stand before the name.
  EXPECT_THAT(page[2], StartsWith("       NAME:  Rex "));
  EXPECT_EQ(page[7], columns({{17, pad("owner 1", 30)}}));
  EXPECT_EQ(page[12], "");
  // The underscore belongs to the form, not to animal 19, so it is printed although that ancestor
  // is missing.
  EXPECT_EQ(page[14], columns({{132, "_"}}));
}

TEST_F(RegisterCertificates, TheOwnersFifthAddressLineIsLeftAsItWas) {
  const std::string before = files.read("tit.nam");
  open({{"Rex"}});
  // The first round gives an empty name, one address line and three empty ones, and `n` rejects
  // it. The second gives the name and four empty lines. An empty answer keeps the text already
  // there, so "Here, there" survives the second round. No fifth line is asked for.
  type("h\n1\nc\ni\nHere, there\n\n\n\nnMiss New\n\n\n\n\n");
  EXPECT_EQ(screen(),
            screenOf({{1, 26, "OWNER'S NAME and ADDRESS"},
                      {3, 1, "Please answer the following exactly as you wish these to appear."},
                      {5, 1, "Five lines, each not more than 30 characters."},
                      {7, 1, "If a line is not required, press Enter"},
                      {9, 1, "Insert or Skip name/address (I or S)"},
                      {11, 1, "Name:    Miss New"},
                      {13, 1, "Address: Here, there"},
                      {15, 10, "owner 2"},
                      {17, 10, "owner 3"},
                      {19, 10, "owner 4"},
                      {21, 1, "Correct (Y or N)"}}));
  // The file is already changed while the question is still open. The name goes to bytes 180 to
  // 209 and the first address line to 210 to 239; what follows, down to `owner 5`, stays.
  EXPECT_EQ(files.read("tit.nam"), before.substr(0, 180) + pad("Miss New", 30) +
                                       pad("Here, there", 30) + before.substr(240));
  // `y` accepts the address, Enter takes the horizontal style and `n` declines to print, so no
  // printer file appears.
  type("y\nn");
  EXPECT_EQ(barHeading(), "OPTIONS");
  EXPECT_FALSE(files.has("LPT1"));
}

TEST_F(RegisterCertificates, WithoutAddressesTheAncestorsKeepTheirColumns) {
  files.write("tit.nam", "");
  open(fullPedigree());
  type("h\n1\nc\ns\ny");
  EXPECT_EQ(printed().at(8), columns({{93, name(8)}, {133, registration(16)}}));
  EXPECT_EQ(printed().at(10), columns({{55, name(4)}, {132, "_" + registration(17)}}));
  EXPECT_EQ(files.read("tit.nam"), "");
}

}  // namespace
}  // namespace suite::test
