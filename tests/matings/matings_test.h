#pragma once

#include <string>
#include <vector>

#include "matings/program.h"
#include "tests/support/program_test.h"

namespace suite::test {

struct Mating {
  std::string sire;
  std::string dam;
  int number = 0;
  std::string born;
  std::string sireId;
  std::string damId;
  Lines young;
  std::string notes;

  std::string bytes() const {
    std::string slots;
    for (const std::string& name : young) {
      slots += pad(name, 20);
    }
    return pad(sire, 20) + pad(dam, 20) + pad(sireId, 5) + pad(damId, 5) + pad(born, 10) +
           int16(number) + pad(slots, 240) + pad(notes, 150);
  }
};

struct Individual {
  std::string shortName;
  int sireNo = 0;
  int damNo = 0;
  std::string breedColour;
  std::string fullName;
  std::string id;
  std::string sex;
  std::string born;
  std::string died;
  std::string sire;
  std::string sireId;
  std::string dam;
  std::string damId;
  int individualNo = 0;
  std::string notes;

  std::string bytes() const {
    return pad(breedColour, 25) + pad(fullName, 40) + pad(shortName, 20) + pad(id, 5) +
           pad(sex, 6) + pad(born, 10) + pad(died, 10) + pad(sire, 20) + pad(sireId, 5) +
           pad(dam, 20) + pad(damId, 5) + pad(notes, 150) + int16(individualNo) + int16(sireNo) +
           int16(damNo);
  }
};

/// Notes that fill their field, and show where a row of them begins and ends.
inline const std::string longNotes = "<" + repeated("so, ", 37) + ">";

/// Matings of Rex with "Dam 1" to "Dam N", of 4 young each.
inline std::vector<Mating> littersOfRex(int count) {
  std::vector<Mating> matings;
  for (int number = 1; number <= count; ++number) {
    matings.push_back({"Rex", "Dam " + std::to_string(number), 4, "1/2/20"});
  }
  return matings;
}

class MatingsTest : public ProgramTest {
 protected:
  /// Starts the program on the pair "litters" and "stock", and goes to OPTIONS.
  void open(const std::vector<Mating>& matings, const std::vector<Individual>& stock = {}) {
    files.write("litters", bytesOf(matings));
    files.write("stock", bytesOf(stock));
    files.write("KSM.nam", entry("litters", "stock"));
    start(ksmy::program());
    type("\n\n1\n");
  }

  /// The same, on to STOCK.
  void openStock(const std::vector<Individual>& stock) {
    open({}, stock);
    type("e\n");
  }

  /// The heading of the bar, with the database that tells the two PRINTING bars apart.
  std::string bar() const {
    return barHeading() == "PRINTING" ? "PRINTING " + row(1).substr(10) : barHeading();
  }

  static std::string entry(std::string_view recordsPath, std::string_view stockPath) {
    return pad(recordsPath, 30) + pad(stockPath, 30);
  }
};

}  // namespace suite::test
