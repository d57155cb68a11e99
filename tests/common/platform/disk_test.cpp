/*
 * Checks how Disk finds DOS-style names below a scratch directory, which names and files it
 * refuses, and what is left on the disk when an operation is refused or fails. Each test has its
 * own directory and Disk, and FaultyCalls makes a call chosen by its number fail with a given
 * errno. Errors are compared by the message that errorOf returns.
 */
#include "common/platform/disk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "tests/support/error_of.h"
#include "tests/support/expected.h"
#include "tests/support/faulty_calls.h"
#include "tests/support/scratch_directory.h"

namespace suite::test {
namespace {

namespace fs = std::filesystem;

class DiskTest : public ::testing::Test {
 protected:
  ScratchDirectory files;
  FaultyCalls calls;
  Disk disk{calls, files.path()};
};

TEST_F(DiskTest, MapsDrivePathsAndFindsWhatExistsInAnyCase) {
  fs::create_directory(files / "Dogs");
  // Drive A is a directory of that name, while names on C start at the root itself.
  fs::create_directory(files / "A:");
  // With both spellings present the exact one wins: \dogs\main reads lower and C:\DOGS\MAIN reads
  // upper.
  files.write("Dogs/main", "lower");
  files.write("Dogs/MAIN", "upper");
  files.write("A:/cats", "cats");
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\DOGS\\MAIN   ", "upper"}, {"\\dogs\\main", "lower"}, {"c:Dogs/Main", "upper"},
      {"a:\\CATS", "cats"},           {"A:cats", "cats"},        {files / "dogs/main", "lower"},
  };
  for (const auto& [typed, content] : cases) {
    EXPECT_EQ(disk.readAll(typed), content) << typed;
  }
  // Byte 0x82 is é in code page 437, and the new file gets that letter in UTF-8.
  EXPECT_EQ(disk.open("C:\\DOGS\\N\x82w").size(), 0);
  EXPECT_TRUE(files.has("Dogs/Néw"));
}

TEST_F(DiskTest, RefusesWhatCannotBeADataFile) {
  fs::create_directory(files / "dogs");
  fs::create_symlink("/dev/null", files / "device");
  fs::create_symlink(files / "unplugged", files / "link");
  mkfifo((files / "pipe").c_str(), 0600);
  const std::pair<std::string, std::string> cases[] = {
      {blanks(30), "Bad file name"},      {nuls(30), "Bad file name"},
      {"C:\\", "Bad file name"},          {"B:\\MAIN", "Path not found"},
      {"cats\\main", "Path not found"},   {"link", "Path not found"},
      {"DOGS", "Path/File access error"}, {"device", "Path/File access error"},
      {"pipe", "Path/File access error"}, {"lpt1", "Path/File access error"},
  };
  for (const auto& [typed, message] : cases) {
    EXPECT_EQ(errorOf([&, name = typed] { disk.open(name); }), message) << typed;
  }
  // Unlike open, which creates a missing file, readAll reports it.
  EXPECT_EQ(errorOf([&] { disk.readAll("missing"); }), "File not found");
  EXPECT_EQ(errorOf([&] { disk.makeDirectory("DOGS"); }), "Path/File access error");
}

TEST_F(DiskTest, KeepsAnOpenFileFromBeingOpenedMovedOrDeleted) {
  {
    const File file = disk.open("main");
    EXPECT_EQ(errorOf([&] { disk.open("C:\\MAIN"); }), "File already open");
    EXPECT_EQ(errorOf([&] { disk.rename("main", "other"); }), "File already open");
    EXPECT_EQ(errorOf([&] { disk.remove("main"); }), "File already open");
  }
  // The end of the block has closed the file, so the first call deletes it; the second finds
  // nothing and must pass without an error.
  disk.remove("main");
  disk.remove("main");
  EXPECT_TRUE(fs::is_empty(files.path()));
}

TEST_F(DiskTest, RenameNeverReplacesAFile) {
  files.write("old", "mine");
  files.write("taken", "theirs");
  EXPECT_EQ(errorOf([&] { disk.rename("old", "TAKEN"); }), "File already exists");
  EXPECT_EQ(errorOf([&] { disk.rename("missing", "new"); }), "File not found");
  calls.failCall(3, EXDEV);
  EXPECT_EQ(errorOf([&] { disk.rename("old", "new"); }), "Rename across disks");
  EXPECT_FALSE(files.has("new"));
  disk.rename("OLD", "New");
  EXPECT_EQ(files.read("New") + files.read("taken"), "minetheirs");
  EXPECT_FALSE(files.has("old"));
}

TEST_F(DiskTest, AWriteThatFailsLeavesTheFileAsItWas) {
  files.write("main", "abcdef");
  File file = disk.open("main");
  // The four bytes fall inside the six, across their end (4 + 4 = 8), right behind them, and
  // beyond a gap.
  for (const int offset : {0, 4, 6, 12}) {
    // When the second call fails the first has gone through, so whatever that one changed must be
    // undone.
    for (const int call : {1, 2}) {
      calls.failCall(call, ENOSPC);
      EXPECT_EQ(errorOf([&] { file.write(offset, "WXYZ"); }), "Disk full");
      EXPECT_EQ(files.read("main"), "abcdef") << offset;
      EXPECT_EQ(file.size(), 6);
    }
  }
}

}  // namespace
}  // namespace suite::test
