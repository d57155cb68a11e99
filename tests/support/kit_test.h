#pragma once

#include <functional>

#include "tests/support/program_test.h"

namespace suite::test {

/// For the pieces of `common/`: a few steps are run as a program of their own.
class KitTest : public ProgramTest {
 protected:
  void startSteps(std::function<void(Machine)> steps) { start({"KIT", std::move(steps)}); }

  void startSteps(const std::function<void(Console&)>& steps) {
    startSteps([steps](Machine machine) { steps(machine.console); });
  }
};

}  // namespace suite::test
