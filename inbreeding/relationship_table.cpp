/*
 * Sorts a pedigree so that parents come before offspring, then fills a symmetric matrix of
 * additive relationships in that order. The same sorting walk detects unusable lists, so the fault
 * check and the table share one class. The table's constructor does not look at the fault, so
 * callers run the check first.
 */
#include "inbreeding/relationship_table.h"

#include <algorithm>
#include <cmath>

namespace suite::qml {
namespace {

Parents parentsOf(std::span<const Parents> list, int individual) {
  const auto [sireNo, damNo] = list[individual - 1];
  return {sireNo == -1 ? 0 : sireNo, damNo == -1 ? 0 : damNo};
}

/// Puts each individual after its parents. A list that is so already keeps its order.
class ParentsFirst {
 public:
  explicit ParentsFirst(std::span<const Parents> list) : list_(list), marks_(list.size() + 1) {
    // The number 0 stands for an unrecorded parent. Marking it as placed ends the recursion there.
    marks_[0] = Mark::Placed;
    for (int individual = 1; individual <= std::ssize(list) && !fault_; ++individual) {
      place(individual);
    }
  }

  /// Incomplete if there is a fault.
  const std::vector<int>& order() const { return order_; }
  std::optional<ListFault> fault() const { return fault_; }

 private:
  enum class Mark { Unseen, AwaitsParents, Placed };

  void place(int individual) {
    if (fault_ || marks_[individual] == Mark::Placed) {
      return;
    }
    const auto [sireNo, damNo] = parentsOf(list_, individual);
    // Meeting an individual that still awaits its parents means the walk has come back to it. If 1
    // has sire 2 and 2 has sire 1, the calls run 1, 2, 1 and the fault names 1.
    if (marks_[individual] == Mark::AwaitsParents) {
      fault_ = {ListFault::Kind::OwnAncestor, individual};
    } else if (std::min(sireNo, damNo) < 0 || std::max(sireNo, damNo) > std::ssize(list_)) {
      fault_ = {ListFault::Kind::ParentOutsideList, individual};
    } else {
      marks_[individual] = Mark::AwaitsParents;
      place(sireNo);
      place(damNo);
      marks_[individual] = Mark::Placed;
      order_.push_back(individual);
    }
  }

  std::span<const Parents> list_;
  std::vector<Mark> marks_;
  std::vector<int> order_;
  std::optional<ListFault> fault_;
};

}  // namespace

std::optional<ListFault> findFault(std::span<const Parents> list) {
  return ParentsFirst{list}.fault();
}

RelationshipTable::RelationshipTable(std::span<const Parents> list,
                                     const std::function<void(int)>& countDown)
    : side_(list.size() + 1), cells_(side_ * side_) {
  const ParentsFirst sorted{list};
  const std::span<const int> order = sorted.order();
  for (std::size_t done = 0; done < order.size(); ++done) {
    const int individual = order[done];
    const auto [sireNo, damNo] = parentsOf(list, individual);
    // Both parents' rows are complete here, thanks to the order. If 3 and 4 are full sibs from
    // unrelated parents, their relationship is (0.5 + 0.5) / 2 = 0.5. Their offspring gets 0.5 / 2
    // + 1 = 1.25 on the diagonal, so F is 0.25.
    for (const int earlier : order.first(done)) {
      set(individual, earlier, (at(sireNo, earlier) + at(damNo, earlier)) / 2);
    }
    set(individual, individual, at(sireNo, damNo) / 2 + 1);
    if (countDown) {
      countDown(static_cast<int>(order.size() - done - 1));
    }
  }
}

float RelationshipTable::relationship(int x, int y) const {
  return at(x, y) / std::sqrt(at(x, x) * at(y, y));
}

}  // namespace suite::qml
