/*
 * Checks the bytes that a RecordFile leaves on the disk, the rounding of record numbers, and
 * reading past the end. Record numbers start at 1.
 */
#include "common/records/record_file.h"

#include <gtest/gtest.h>

#include "tests/support/error_of.h"
#include "tests/support/expected.h"
#include "tests/support/faulty_calls.h"
#include "tests/support/scratch_directory.h"

namespace suite::test {
namespace {

// Takes ten bytes on the disk: 4 for the text, 2 for the integer and 4 for the real number.
struct Sample {
  FixedText<4> name;
  Int16Field number;
  SingleField fraction;
};

class RecordFileTest : public ::testing::Test {
 protected:
  ScratchDirectory files;
  FaultyCalls calls;
  Disk disk{calls, files.path()};
};

TEST_F(RecordFileTest, StoresFieldsAsPaddedTextAndLittleEndianNumbers) {
  RecordFile<Sample> file{disk.open("data")};
  Sample sample;
  sample.name = "ab";
  sample.number = -2;
  sample.fraction = 0.25F;
  file.append(sample);
  sample.name = "too long";
  sample.number = 0x1234;
  // 2.6 rounds to record 3, so record 2 becomes a gap of ten NULs.
  file.write(RecordNumber{2.6F}, sample);
  const std::string quarter = nuls(2) + "\x80\x3E";
  EXPECT_EQ(files.read("data"), "ab  \xFE\xFF" + quarter + nuls(10) + "too \x34\x12" + quarter);
  EXPECT_EQ(file.read(1).number, -2);
  EXPECT_EQ(file.read(1).name.trimmed(), "ab");
  // Record 4 lies past the end and reads as NULs, which trimmed does not take off.
  EXPECT_EQ(file.read(4).name.trimmed(), nuls(4));
  // 0.5 rounds to the even 0, which is no record.
  EXPECT_EQ(errorOf([&] { file.read(RecordNumber{0.5F}); }), "Bad record number");
}

TEST_F(RecordFileTest, AShortLastRecordCountsAndIsNotOverwritten) {
  // Twelve bytes make one whole record and two bytes of a second, which is filled up with NULs
  // when the next one is appended.
  files.write("data", "one " + nuls(6) + "tw");
  RecordFile<Sample> file{disk.open("data")};
  EXPECT_EQ(file.count(), 2);
  EXPECT_EQ(file.read(2).name.view(), "tw" + nuls(2));
  file.append({.name = FixedText<4>{"new"}});
  EXPECT_EQ(files.read("data"), "one " + nuls(6) + "tw" + nuls(8) + "new " + nuls(6));
}

TEST_F(RecordFileTest, AScanStepsFromItsFirstNumberAndRoundsHalvesToEven) {
  constexpr int count = 20'000;
  std::string bytes;
  for (int number = 1; number <= count; ++number) {
    bytes += blanks(4) + int16(number) + nuls(4);
  }
  files.write("data", bytes);
  const RecordFile<Sample> file{disk.open("data")};

  std::vector<int> found;
  // The steps 1.5, 2.5, 3.5 and 4.5 round to 2, 2, 4 and 4; 5.5 is past the last number, 5.
  for (const auto& [number, sample] : file.scan({RecordNumber{1.5F}, 5})) {
    found.push_back(sample.number);
  }
  EXPECT_EQ(found, (std::vector{2, 2, 4, 4}));

  int expected = 0;
  for (const auto& [number, sample] : file.scan({1, count + 9000})) {
    ASSERT_EQ(number.whole(), ++expected);
    // Records past the end are still visited and read as zeros.
    ASSERT_EQ(sample.number, expected <= count ? expected : 0);
  }
  EXPECT_EQ(expected, count + 9000);
}

}  // namespace
}  // namespace suite::test
