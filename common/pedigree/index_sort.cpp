#include "common/pedigree/index_sort.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <vector>

namespace suite {
namespace {

/// All the records of `names`, to be taken in the order of their names, and then of their numbers.
auto queueByName(const NameTable& names) {
  std::vector<int> records(names.last());
  std::iota(records.begin(), records.end(), 1);
  const auto comesLater = [&names](int one, int other) {
    const int order = names[one].compare(names[other]);
    return order != 0 ? order > 0 : one > other;
  };
  return std::priority_queue{comesLater, std::move(records)};
}

}  // namespace

void IndexSort::forEachGroup(const std::function<void(Group)>& list) const {
  std::vector<bool> inRange(names_.last() + 1);
  for (const RecordNumber number : range_) {
    inRange[number.whole()] = true;
  }

  auto queue = queueByName(names_);
  std::vector<int> holders;
  for (auto step = range_.begin(); step != range_.end(); holders.clear()) {
    const std::string_view name = names_[queue.top()];
    for (; !queue.empty() && names_[queue.top()] == name; queue.pop()) {
      holders.push_back(queue.top());
    }
    const Group searched{holders.begin(), std::ranges::upper_bound(holders, lastSearched_)};
    for (const int holder : holders) {
      if (!inRange[holder]) {
        continue;
      }
      // The sorted names take the places of the range's records. A range in halves steps on some
      // places twice (1.5 and 2.5 are both 2), and the name in such a place is listed twice.
      const int place = (*step).whole();
      for (; step != range_.end() && (*step).whole() == place; ++step) {
        list(searched);
      }
    }
  }
}

}  // namespace suite
