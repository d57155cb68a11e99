/*
 * Compares IndexSort with a slow but simple reference over 300 generated files. Each round writes
 * random names, sorts a range of records both ways and requires the same groups in the same order.
 * A group lists the searched records that share one name.
 */
#include "common/pedigree/index_sort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "tests/support/faulty_calls.h"
#include "tests/support/scratch_directory.h"

namespace suite::test {
namespace {

struct Named {
  FixedText<10> name;
};

using Groups = std::vector<std::vector<int>>;

/// The index the slow way: an exchange sort of a table of names, then a scan for each entry.
Groups exchangeSort(const std::vector<std::string>& names, float first, float last, int searched) {
  // A record past the end of the file counts as ten NUL bytes, so it sorts before the real names
  // and matches other missing records.
  const auto nameOf = [&](long record) {
    return record <= std::ssize(names) ? names[record - 1] : std::string(10, '\0');
  };
  std::map<long, std::string> table;
  // The float counter is rounded at each use, halves going to the even number. From 1.5 to 3.5 it
  // visits records 2, 2 and 4, so 3 is left out and the table has two entries for three steps.
  for (float i = first; i <= last; ++i) {
    table[std::lrint(i)] = nameOf(std::lrint(i));
  }
  for (float j = first; j <= last - 1; ++j) {
    for (float i = j + 1; i <= last; ++i) {
      if (table[std::lrint(i)] < table[std::lrint(j)]) {
        std::swap(table[std::lrint(i)], table[std::lrint(j)]);
      }
    }
  }
  Groups groups;
  // There is one group per step, so a repeated name gives equal groups. The scan covers records 1
  // to searched, whatever the sorted range was.
  for (float j = first; j <= last; ++j) {
    groups.emplace_back();
    for (int record = 1; record <= searched; ++record) {
      if (nameOf(record) == table[std::lrint(j)]) {
        groups.back().push_back(record);
      }
    }
  }
  return groups;
}

TEST(IndexSort, GivesTheGroupsOfAnExchangeSortAndAScanForEachName) {
  // Each name fills the ten bytes. The choices bring in case, leading blanks, shared beginnings
  // and a byte above 127, which all affect the order.
  const std::string choices[] = {"Brown     ", "adams     ", "Bo        ", "Bob       ",
                                 " Bob      ", "Kennel  Al", "Kennel  Az", "\x90mile     "};
  const ScratchDirectory files;
  FaultyCalls calls;
  Disk disk{calls, files.path()};
  // The fixed seed gives the same rounds on each run, so a failure can be repeated.
  std::mt19937 random{1};
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> names(random() % 25);
    std::string bytes;
    for (std::string& name : names) {
      bytes += name = choices[random() % std::size(choices)];
    }
    files.write("data", bytes);
    // The range runs in quarters from 1 to 10.75, and last from -1 to 28.75. It can therefore be
    // empty or pass the end of the file, which has at most 24 records.
    const float first = 1 + static_cast<float>(random() % 40) / 4;
    const float last = static_cast<float>(random() % 120) / 4 - 1;
    const int searched = static_cast<int>(random() % 30);

    const RecordFile<Named> file{disk.open("data")};
    const IndexSort sort{file, &Named::name, {RecordNumber{first}, RecordNumber{last}}, searched};
    Groups groups;
    sort.forEachGroup(
        [&](IndexSort::Group group) { groups.emplace_back(group.begin(), group.end()); });
    ASSERT_EQ(groups, exchangeSort(names, first, last, searched)) << first << " to " << last;
  }
}

}  // namespace
}  // namespace suite::test
