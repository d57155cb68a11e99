/*
 * Sends bytes to an LPT1 that is a file, a dangling link, a full device or a pipe, and checks the
 * error message of each; an empty message means success.
 */
#include "common/platform/printer_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/error_of.h"
#include "tests/support/scratch_directory.h"

namespace suite::test {
namespace {

namespace fs = std::filesystem;

class PrinterPortTest : public ::testing::Test {
 protected:
  std::string send(std::string_view bytes) {
    return errorOf([&] { port.send(bytes, [&] { ++waits; }); });
  }

  ScratchDirectory files;
  PrinterPort port{files.path(), std::chrono::milliseconds{50}};
  int waits = 0;
};

TEST_F(PrinterPortTest, AppendsToTheFileAndStartsANewOneWhenItIsTakenAway) {
  files.write("LPT1", "old ");
  send("one");
  // The port must look LPT1 up by name again, or "two" would follow the file that was moved.
  fs::rename(files / "LPT1", files / "printed");
  send("two");
  EXPECT_EQ(files.read("printed"), "old one");
  EXPECT_EQ(files.read("LPT1"), "two");
}

TEST_F(PrinterPortTest, ReportsAPrinterThatIsMissingOrFull) {
  fs::create_symlink(files / "unplugged", files / "LPT1");
  EXPECT_EQ(send("x"), "Device fault");
  fs::remove(files / "LPT1");
  // Linux answers a write to /dev/full with ENOSPC.
  fs::create_symlink("/dev/full", files / "LPT1");
  EXPECT_EQ(send("x"), "Out of paper");
}

TEST_F(PrinterPortTest, TimesOutOnAPipeThatNobodyReads) {
  mkfifo((files / "LPT1").c_str(), 0600);
  EXPECT_EQ(send("x"), "Device timeout");

  const Descriptor reader{open((files / "LPT1").c_str(), O_RDONLY | O_NONBLOCK)};
  EXPECT_EQ(send("x"), "");
  char byte = 0;
  EXPECT_EQ(read(reader.number(), &byte, 1), 1);
  // With no data, read gives -1 while a writer holds the pipe open and 0 once none does, so the
  // port must keep its end open after a send.
  EXPECT_EQ(read(reader.number(), &byte, 1), -1) << "the reader must not see an end of file";

  // This is more than the pipe can hold, and nobody drains it.
  EXPECT_EQ(send(std::string(2'000'000, 'x')), "Device timeout");
  EXPECT_GT(waits, 0);
}

}  // namespace
}  // namespace suite::test
