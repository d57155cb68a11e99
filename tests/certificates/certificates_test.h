#pragma once

#include <string>

#include "certificates/program.h"
#include "tests/support/program_test.h"

namespace suite::test {

class CertificatesTest : public ProgramTest {
 protected:
  /// Starts on the pedigree file "rex", filled up to position `last`, and goes to OPTIONS.
  void open(int last) {
    files.write("rex", positions(last));
    files.write("VYK.nam", pad("rex", 30));
    start(zbl::program());
    type("p\n1\n");
  }

  bool isAtOptions() const { return row(4) == blanks(34) + "OPTIONS"; }

  static std::string name(int position) { return pad("Dog " + std::to_string(position), 30); }
  static std::string reg(int position) { return pad("KC " + std::to_string(position), 30); }

  static std::string positions(int last) {
    std::string bytes;
    for (int position = 1; position <= last; ++position) {
      bytes += name(position) + reg(position);
    }
    return bytes;
  }
};

}  // namespace suite::test
