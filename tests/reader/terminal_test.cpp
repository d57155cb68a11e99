/*
 * Runs each reader build in a real terminal on its own manual, reads to the end and, where the
 * build has a title, prints it all from the menu.
 */
#include <gmock/gmock.h>

#include "reader/builds.h"
#include "tests/support/tmux_session.h"

namespace suite::test {
namespace {

class ReaderInATerminal : public ::testing::TestWithParam<reader::Build> {};

TEST_P(ReaderInATerminal, PagesAndPrintsTheManualThatIsShippedForIt) {
  const reader::Build& build = GetParam();
  const ScratchDirectory files;
  std::filesystem::copy(SOURCE_DIRECTORY "/manuals", files.path());
  const std::string manual = files.read(build.manualFile);
  const auto lineCount = std::ranges::count(manual, '\n');
  // At most 75 characters fit beside the printer's margin of five, so no line is cut on paper.
  ASSERT_THAT(manual, ::testing::MatchesRegex("([ -~]{0,75}\r\n)+"));
  EXPECT_LE(lineCount, build.capacity);
  const std::string firstLine = manual.substr(0, manual.find('\r'));
  // With the final line end removed, the last remaining `\n` stands just before the last line.
  const std::string allButLastEnd = manual.substr(0, manual.size() - 2);
  const std::string lastLine = allButLastEnd.substr(allButLastEnd.rfind('\n') + 1);

  TmuxSession terminal{build.deliverable, files, 24};
  if (build.title) {
    ASSERT_TRUE(terminal.shows("Select by Letter"));
    terminal.type("r");
  }
  ASSERT_TRUE(terminal.shows(firstLine));
  terminal.tmux("send-keys End");
  ASSERT_TRUE(terminal.shows(lastLine + "\n      Text Control:-"));
  terminal.tmux("send-keys Escape");
  if (build.title) {
    ASSERT_TRUE(terminal.shows("Exit         E"));
    // One Enter for each full sheet and one more: 385 lines would take 7 + 1.
    terminal.type("p" + std::string(lineCount / 55 + 1, '\n'));
    ASSERT_TRUE(terminal.shows("Printing completed"));
    // Each line is padded to 80 characters and ends with CR LF, hence 82 bytes.
    EXPECT_EQ(std::ssize(files.read("LPT1")), lineCount * 82);
    terminal.type("\ne");
  }
  EXPECT_TRUE(terminal.shows("Exit: Esc\nexit status 0"));
}

INSTANTIATE_TEST_SUITE_P(Each, ReaderInATerminal, ::testing::ValuesIn(reader::builds),
                         [](const auto& test) { return std::string{test.param.deliverable}; });

}  // namespace
}  // namespace suite::test
