/*
 * Links each record to the next later one that has the same name.
 */
#include "common/pedigree/name_table.h"

#include <unordered_map>
#include <utility>

namespace suite {

std::vector<int> NameTable::nextNamesakes() const {
  std::vector<int> next(last_ + 1);
  std::unordered_map<std::string_view, int> nearestHolder(last_);
  for (int record = last_; record >= 1; --record) {
    // Going down from the last record, the map holds the nearest later holder of each name. A name
    // not met before starts at 0, which marks the end of its chain.
    next[record] = std::exchange(nearestHolder[(*this)[record]], record);
  }
  return next;
}

}  // namespace suite
