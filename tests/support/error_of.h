#pragma once

#include <string>

#include "common/platform/fatal_error.h"

namespace suite::test {

/// The message of the fatal error that `action` raises; empty if it raises none.
template <class Action>
std::string errorOf(Action action) {
  try {
    action();
  } catch (const FatalError& error) {
    return error.what();
  }
  return "";
}

}  // namespace suite::test
