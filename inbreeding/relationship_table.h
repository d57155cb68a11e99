#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace suite::qml {

/// The parents of one individual, by their numbers in its list, which count from 1. Both 0 and -1
/// mean "not recorded".
struct Parents {
  int sireNo = 0;
  int damNo = 0;
};

/// Why a list is not a pedigree, and the individual to look at.
struct ListFault {
  enum class Kind { ParentOutsideList, OwnAncestor };
  Kind kind;
  int individual;
};

/// Nothing if a table can be made of `list`. The order of its individuals does not matter.
std::optional<ListFault> findFault(std::span<const Parents> list);

/// The relationship of every pair of individuals by the tabular method, in single precision.
class RelationshipTable {
 public:
  /// `list` must be free of faults. After each individual, `countDown` is told how many are left.
  explicit RelationshipTable(std::span<const Parents> list,
                             const std::function<void(int)>& countDown = {});

  /// The additive relationship of `x` and `y`. That of an individual with itself is 1 + F.
  float at(int x, int y) const { return cells_[x * side_ + y]; }

  /// F, the coefficient of inbreeding, from 0 to 1.
  float inbreeding(int x) const { return at(x, x) - 1; }

  /// The coefficient of relationship, from 0 to 1, which allows for the inbreeding of both.
  float relationship(int x, int y) const;

 private:
  void set(int x, int y, float value) { cells_[x * side_ + y] = cells_[y * side_ + x] = value; }

  /// Row and column 0 stay 0, so that a parent who is not recorded adds nothing.
  std::size_t side_;
  std::vector<float> cells_;
};

}  // namespace suite::qml
