#pragma once

#include <string>
#include <vector>

#include "register/program.h"
#include "tests/support/program_test.h"

namespace suite::test {

struct Animal {
  std::string name;
  std::string sex;
  int sireNo = 0;
  int damNo = 0;
  std::string registration;
  std::string title;
  std::string born;
  int individualNo = 0;

  std::string bytes() const {
    return pad(name, 30) + pad(registration, 30) + pad(title, 10) + pad(born, 10) + pad(sex, 6) +
           int16(individualNo) + int16(sireNo) + int16(damNo);
  }
};

/// Males "Dog 1" to "Dog N", registered as "KC 1" and so on, with own numbers from 501.
inline std::vector<Animal> dogs(int count) {
  std::vector<Animal> animals;
  for (int number = 1; number <= count; ++number) {
    const std::string digits = std::to_string(number);
    animals.push_back({.name = "Dog " + digits,
                       .sex = "Male",
                       .registration = "KC " + digits,
                       .title = "Ch " + digits,
                       .born = "1/2/20",
                       .individualNo = 500 + number});
  }
  return animals;
}

/// 31 dogs, of which record p stands at position p of the pedigree of record 1.
inline std::vector<Animal> fullPedigree() {
  std::vector<Animal> animals = dogs(31);
  for (int number = 1; number <= 15; ++number) {
    animals[number - 1].sireNo = 2 * number;
    animals[number - 1].damNo = 2 * number + 1;
  }
  return animals;
}

class RegisterTest : public ProgramTest {
 protected:
  /// Starts the register on the database "dogs" and goes to OPTIONS.
  void open(const std::vector<Animal>& animals) {
    files.write("dogs", bytesOf(animals));
    files.write("STO.nam", pad("dogs", 30));
    start(dvcs::program());
    type("d\n1\n");
  }

  static std::string name(int number) { return pad("Dog " + std::to_string(number), 30); }
  static std::string registration(int number) { return pad("KC " + std::to_string(number), 30); }
  static std::string title(int number) { return pad("Ch " + std::to_string(number), 10); }
};

}  // namespace suite::test
