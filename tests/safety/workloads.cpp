/*
 * Builds the key scripts of seven programs, together with the files and record counts that they
 * leave behind. The keys are answers in strict order, so a question added to a program shifts
 * whatever is typed after it. The sessions of one workload share a directory and build on each
 * other: a later one renames or corrects what an earlier one made, and the file list gives the
 * names as they stand at the end. Where random_keys_test.cpp needs sound or damaged files, it
 * plays these sessions first.
 */
#include "tests/safety/workloads.h"

#include "blankforms/program.h"
#include "certificates/program.h"
#include "inbreeding/program.h"
#include "literature/program.h"
#include "matings/program.h"
#include "register/program.h"
#include "shows/program.h"
#include "tests/support/expected.h"

namespace suite::test {
namespace {

Workload pedigreeRegister() {
  const std::string operatorAddress = "aAnn\nFarm" + enters(5) + "y";
  const std::string addTwo = "\nRex" + enters(10) + "1\n\n\nyyPip" + enters(10) + "2\n1\n\n";
  const std::string correct = "n\nKC 2" + enters(7) + "yn";
  const std::string check = "b\n1\nMax" + enters(8) + "n";
  const std::string ownerAddress = "h\n2\nc\niBob" + enters(5) + "y\nn";
  const std::string exit = "i\ny";
  // The second session renames dogs to hounds, so only the new name is listed, with Rex (by then
  // Max) and Pip in it. The two records of tit.nam are the operator's address from the first
  // session and the owner's from the second. The two of STO.nam are hounds and farm\cats.
  return {.name = "DVCS",
          .program = dvcs::program(),
          .sessions = {operatorAddress + "c\nndogs\n\n" + addTwo + correct + exit,
                       "db\n1\nhounds\n\n" + check + ownerAddress + exit,
                       "dc\nyfarm\n\n\nfarm\\cats\n\n" + exit},
          .catalogue = "STO.nam",
          .files = {{"STO.nam", 30, 2}, {"tit.nam", 180, 2}, {"hounds", 92, 2}},
          .toMenu = "d\n1\n",
          .toPrint = "g\n\n1\n2\ny"};
}

Workload certificates() {
  const std::string breeder = "b\nAnn" + enters(6) + "y\n";
  const std::string enterTwo = "i\nPip\n\nKC 2\n\ny\nRex" + enters(4) + "n\n\n";
  const std::string check = "c\n2\nMax\n\nn\n";
  const std::string ownerAndSex = "p\np\nBob" + enters(6) + "y\nMale\n\n2020\n\nh\nn\n";
  const std::string names = "n\na\nSmith" + enters(18) + "n\nm\n1\nSmyth" + enters(9) + "n\n";
  // Three pedigrees are named, pip, spare and other, yet VYK.nam ends with two records: names
  // typed and records left are not the same count.
  return {.name = "ZBL",
          .program = zbl::program(),
          .sessions = {breeder + "p\n\n\npip\n\n" + enterTwo + check + ownerAndSex + names + "e\n",
                       "p\n\n\nspare\n\ne\n", "p\n\n2\nd\n\n\n2\nother\n\ne\n"},
          .catalogue = "VYK.nam",
          .files = {{"VYK.nam", 30, 2},
                    {"tit.nam", 180, 2},
                    {"sex", 16, 1},
                    {"names", 352, 1},
                    {"pip", 60, 2}},
          .toMenu = "p\n1\n",
          .toPrint = "s\ny\n"};
}

Workload inbreeding() {
  const std::string enterList = "\n\nPip\n\nRex" + enters(4) + "yPip\n\n1\n1\nn";
  const std::string checkAndRun = "b\nMax" + enters(6) + "r";
  const std::string save = "\n\na1\ny";
  // Both sessions work on one saved file, first as figures and then as results, so QML.nam keeps a
  // single record. The working list is expected to end with none.
  return {.name = "QML",
          .program = qml::program(),
          .sessions = {enterList + checkAndRun + save + "c\nnfigures\n\ney",
                       enterList + "c\n" + save + "b\n1\nresults\n\ney"},
          .catalogue = "QML.nam",
          .files = {{"QML.nam", 30, 1}, {"results", 44, 2}, {std::string{workingList}, 34, 0}},
          .toMenu = "\n",
          .toPrint = "d\n1\nc\n1\ny"};
}

Workload matings() {
  const std::string newMating = "\nRex" + enters(10) + "3\n" + enters(26) + "o";
  const std::string newIndividual = "e\n\nRed" + enters(22) + "1\n" + enters(4) + "s";
  const std::string modifyMating = "c\n1\nMax" + enters(19) + "o";
  const std::string modifyIndividual = "e\nc\n1\nBlue" + enters(15) + "s";
  const std::string exit = "j\ng\ny";
  // A single catalogue record of 60 bytes holds both file names. Renaming and modifying work in
  // place, so one record stays in each file.
  return {.name = "KSMY",
          .program = ksmy::program(),
          .sessions = {"\nc\ny\nfarm\n\nlitters\n\nstock\n\n" + newMating + newIndividual + exit,
                       "\nb\n1\nmatings\n\nherd\n\n" + modifyMating + modifyIndividual + exit},
          .catalogue = "KSM.nam",
          .files = {{"KSM.nam", 60, 1}, {"matings", 452, 1}, {"herd", 322, 1}},
          .toMenu = "\n\n1\n",
          .toPrint = "f\n\n1\ny"};
}

Workload shows() {
  const std::string enterTwo = "\n\nRex" + enters(5) + "yaPip" + enters(5) + "yo";
  const std::string modify = "c\n1\nMax" + enters(5) + "yo";
  const auto page = [](const std::string& name) { return "d\n" + name + "\nFirst" + enters(38); };
  // The order matters: Rex must have become Max before a page is asked for under that name. Pip's
  // page, the second, is written before Max's, the first, and showbase.dat still ends with two.
  return {.name = "PLQ",
          .program = plq::program(),
          .sessions = {enterTwo + modify + page("Pip") + "o" + page("Max") + "ey"},
          .files = {{"plqlist.dat", 70, 2}, {"showbase.dat", 2926, 2}},
          .toMenu = "\n",
          .toPrint = "e\nPip\ny"};
}

Workload literature() {
  const std::string addTwo = "\nAsh" + enters(8) + "yaBirch" + enters(8) + "yo";
  const std::string modify = "b\n1\nAshe" + enters(8) + "yo";
  return {.name = "CVA",
          .program = cva::program(),
          .sessions = {"\nc\nnbooks\n" + addTwo + "f\ny", "\nb\n1\npapers\n" + modify + "f\ny"},
          .catalogue = "CVA.nam",
          .files = {{"CVA.nam", 30, 1}, {"papers", 482, 2}},
          .toMenu = "\n\n1\n",
          .toPrint = "e\n\n1\n2\ny"};
}

Workload blankForms() {
  // The menu needs no keys, so toMenu stays empty. VYK.nam is not listed here, because despite its
  // name it is the catalogue of the ZBL workload.
  return {.name = "VYK",
          .program = vyk::program(),
          .sessions = {"a\nAnn" + enters(5) + "n\n\nFarm" + enters(4) + "y\ne\n"},
          .files = {{"address", 125, 1}},
          .toPrint = "d\na\ny\n"};
}

}  // namespace

// Returned by value, so random_keys_test.cpp can append the readers to a list of its own.
std::vector<Workload> workloads() {
  return {pedigreeRegister(), certificates(), inbreeding(), matings(), shows(),
          literature(),       blankForms()};
}

}  // namespace suite::test
