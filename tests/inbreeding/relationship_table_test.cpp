#include "inbreeding/relationship_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <random>

namespace suite::qml {
namespace {

using List = std::vector<Parents>;
using Cells = std::vector<std::vector<float>>;

/// The tabular method the slow way: column by column, each worked out once for every row. It is
/// right only for a list with parents first.
Cells slowTable(const List& list) {
  const int count = static_cast<int>(list.size());
  Cells a(count + 1, std::vector<float>(count + 1));
  for (int i = 1; i <= count; ++i) {
    for (int j = 1; j <= count; ++j) {
      for (int k = 1; k <= count; ++k) {
        const auto [sire, dam] = list[k - 1];
        if (k == i) {
          a[k][k] = a[sire][dam] / 2 + 1;
        } else if (k > i) {
          a[k][i] = (a[sire][i] + a[dam][i]) / 2;
        }
        a[i][j] = a[j][i];
      }
    }
  }
  return a;
}

/// Parents come from the last `reach` individuals, and one in ten is not recorded. A short reach
/// makes a pedigree so deep that its cells have to be rounded.
List randomList(int count, int reach, std::mt19937& random) {
  List list;
  const auto parent = [&] {
    const int number = static_cast<int>(list.size()) - static_cast<int>(random() % reach);
    return random() % 10 == 0 ? 0 : std::max(number, 0);
  };
  while (std::ssize(list) < count) {
    list.push_back({parent(), parent()});
  }
  return list;
}

TEST(RelationshipTable, EqualsTheSlowMethodBitForBitWhenParentsComeFirst) {
  std::mt19937 random{1};
  std::vector<List> lists{randomList(200, 8, random)};
  for (int reach = 1; reach <= 20; ++reach) {
    lists.push_back(randomList(60, reach, random));
  }
  for (const List& list : lists) {
    const Cells expected = slowTable(list);
    const RelationshipTable table{list};
    for (int x = 1; x <= std::ssize(list); ++x) {
      for (int y = 1; y <= std::ssize(list); ++y) {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(table.at(x, y)),
                  std::bit_cast<std::uint32_t>(expected[x][y]))
            << "cell " << x << ", " << y << " of list " << &list - lists.data();
      }
    }
  }
}

TEST(RelationshipTable, RepeatedFullSibMatingGivesTheTextbookSeriesInAnyOrder) {
  // Generation g is the pair 2g + 1 and 2g + 2, both out of the pair before.
  const float series[] = {0, 0, .25F, .375F, .5F, .59375F, .671875F};
  constexpr int count = 14;
  std::vector<int> numberOf(count + 1);
  std::iota(numberOf.begin(), numberOf.end(), 0);
  std::mt19937 random{2};
  for (int round = 0; round < 100; ++round) {
    List list(count);
    for (int animal = 3; animal <= count; ++animal) {
      const int dam = (animal - 1) / 2 * 2;
      list[numberOf[animal] - 1] = {numberOf[dam - 1], numberOf[dam]};
    }
    ASSERT_FALSE(findFault(list));
    const RelationshipTable table{list};
    for (int animal = 1; animal <= count; ++animal) {
      ASSERT_EQ(table.inbreeding(numberOf[animal]), series[(animal - 1) / 2]) << "round " << round;
    }
    std::shuffle(numberOf.begin() + 1, numberOf.end(), random);
  }
}

TEST(RelationshipTable, RelationshipAllowsForInbreedingAndMinusOneIsNoParent) {
  const RelationshipTable table{List{{0, 0}, {-1, -1}, {1, 2}, {1, 2}, {3, 4}, {1, -1}}};
  EXPECT_EQ(table.relationship(1, 2), 0);
  EXPECT_EQ(table.relationship(1, 3), .5F);
  EXPECT_EQ(table.relationship(4, 3), .5F);
  EXPECT_EQ(table.relationship(3, 6), .25F);
  EXPECT_EQ(table.relationship(5, 5), 1);
  EXPECT_FLOAT_EQ(table.relationship(3, 5), .6708204F);  // 3/4 over the root of 5/4
}

TEST(RelationshipTable, AFaultNamesAnIndividualThatIsToBlame) {
  using enum ListFault::Kind;
  const std::pair<List, ListFault> cases[] = {
      {{{0, 0}, {3, 1}}, {ParentOutsideList, 2}},
      {{{2, 0}, {0, -2}}, {ParentOutsideList, 2}},
      {{{0, 0}, {1, 2}}, {OwnAncestor, 2}},
      // 1 only descends from the loop, and 2 is only a parent of it.
      {{{3, 0}, {0, 0}, {2, 4}, {5, 2}, {0, 3}}, {OwnAncestor, 3}},
  };
  for (const auto& [list, expected] : cases) {
    const std::optional<ListFault> fault = findFault(list);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, expected.kind);
    EXPECT_EQ(fault->individual, expected.individual);
  }
}

}  // namespace
}  // namespace suite::qml
