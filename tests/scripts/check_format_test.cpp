#include <gmock/gmock.h>

#include "tests/support/tmux_session.h"

namespace suite::test {
namespace {

TEST(CheckFormat, OnlyAVersionThatHasBeenTriedCanStopTheTests) {
  // The verdict is what the fake returns for a check, the status what the script must return.
  // Version 140.0.0 starts with the digits of 14 but still must not pass its failure on.
  const struct {
    std::string version;
    std::string verdict;
    std::string status;
  } cases[] = {
      {"Debian clang-format version 14.0.6", "0", "0"},
      {"Debian clang-format version 14.0.6", "1", "1"},
      {"clang-format version 22.1.0 (1)", "1", "1"},
      {"clang-format version 140.0.0", "1", "0"},
      {"something else", "1", "0"},
  };
  for (const auto& [version, verdict, status] : cases) {
    ScratchDirectory files;
    files.write("source.cpp", "");
    files.write("clang-format", "#!/bin/sh\n[ $1 = --version ] || exit " + verdict + "\n" +
                                    "echo '" + version + "'\n");
    const std::string output =
        shellOutput("cd '" + files.path().string() + "' && chmod +x clang-format && " +
                    "PATH=$PWD:$PATH '" SOURCE_DIRECTORY "/scripts/check-format' 2>&1; echo $?");
    EXPECT_THAT(output, ::testing::EndsWith(status + "\n")) << version;
  }
}

}  // namespace
}  // namespace suite::test
