#include "common/pedigree/index_sort.h"

#include <algorithm>
#include <numeric>

namespace suite {

void IndexSort::sort(std::string_view names, int width) {
  const auto nameOf = [=](int record) {
    return names.substr(static_cast<std::size_t>(record - 1) * width, width);
  };
  order_.resize(names.size() / width);
  std::iota(order_.begin(), order_.end(), 1);
  std::ranges::stable_sort(order_, {}, nameOf);

  const int count = static_cast<int>(order_.size());
  runs_.resize(count);
  for (int start = 0, end = 0; start < count; start = end) {
    while (end < count && nameOf(order_[end]) == nameOf(order_[start])) {
      ++end;
    }
    for (int place = start; place < end; ++place) {
      runs_[order_[place] - 1] = {start, end - start};
    }
  }
}

IndexSort::Group IndexSort::namesakes(int record) const& {
  const Run run = runs_[record - 1];
  const Group all = Group{order_}.subspan(run.start, run.size);
  return {all.begin(), std::ranges::upper_bound(all, lastSearched_)};
}

std::vector<IndexSort::Group> IndexSort::groups() const& {
  std::vector<bool> inRange(order_.size() + 1);
  for (const RecordNumber number : range_) {
    inRange[number.whole()] = true;
  }
  std::vector<int> sorted;
  std::ranges::copy_if(order_, std::back_inserter(sorted), [&](int one) { return inRange[one]; });

  // The sorted names take the places of the range's records. A range in halves steps on some places
  // twice (1.5 and 2.5 are both 2), and the name in such a place is listed twice.
  std::vector<Group> groups;
  int place = -1;
  int previous = 0;
  for (const RecordNumber number : range_) {
    if (std::exchange(previous, number.whole()) != number.whole()) {
      ++place;
    }
    groups.push_back(namesakes(sorted[place]));
  }
  return groups;
}

}  // namespace suite
