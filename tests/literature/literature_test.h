/*
 * Gives the literature tests a sample reference, its bytes in the database, and a fixture that
 * starts the program on a chosen set of records.
 */
#pragma once

#include <string>
#include <vector>

#include "literature/program.h"
#include "tests/support/program_test.h"

namespace suite::test {

struct Reference {
  std::string names1;
  std::string names2;
  std::string date;
  std::string title1;
  std::string title2;
  std::string title3;
  std::string source;
  std::string tag;

  // A record is 482 bytes with no separators, so the order and widths here are the file format
  // itself.
  std::string bytes() const {
    return pad(names1, 68) + pad(names2, 68) + pad(date, 6) + pad(title1, 68) + pad(title2, 68) +
           pad(title3, 68) + pad(source, 68) + pad(tag, 68);
  }
};

inline const Reference ash{"Ash, B.", "Cole, D.", "1985",        "Coat",
                           "colour",  "in cats",  "Cat World 3", "GEN col"};
/// How `ash` is listed and printed, from column 11.
inline const std::string ashText = "Ash, B. Cole, D.  1985   Coat colour in cats  Cat World 3";

class LiteratureTest : public ProgramTest {
 protected:
  /// Starts the program on the database "books" and goes to OPTIONS.
  void open(const std::vector<Reference>& references) {
    files.write("books", bytesOf(references));
    files.write("CVA.nam", pad("books", 30));
    start(cva::program());
    type("\n\n1\n");
  }

  // The number and its leading blank are filled up to ten columns, which puts the text at column
  // 11.
  static std::string ashLine(int number) { return pad(" " + std::to_string(number), 10) + ashText; }
};

}  // namespace suite::test
