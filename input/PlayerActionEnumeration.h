#pragma once
// PlayerActionEnumeration: the actions of one or more groups of the catalogue, in group order,
// read from the catalogue's fields as it walks them. A view: it allocates nothing and stays
// valid while the catalogue lives.
#include <array>
#include <cstddef>
#include <iterator>
#include <span>

#include "input/IPlayerAction.h"

namespace Roadmoor {

class RoadmoorPlayerActions;

class PlayerActionEnumeration {
 public:
  using Reader = IPlayerAction* (*)(const RoadmoorPlayerActions&);
  static constexpr std::size_t kMaxGroups = 8;

  explicit PlayerActionEnumeration(const RoadmoorPlayerActions& actions) : actions_(&actions) {}
  PlayerActionEnumeration(const RoadmoorPlayerActions& actions, std::span<const Reader> group)
      : actions_(&actions) {
    Then(group);
  }
  // Appends a group.
  PlayerActionEnumeration& Then(std::span<const Reader> group) {
    if (count_ < kMaxGroups && !group.empty()) groups_[count_++] = group;
    return *this;
  }
  PlayerActionEnumeration& Then(const PlayerActionEnumeration& other) {
    for (std::size_t i = 0; i < other.count_; ++i) Then(other.groups_[i]);
    return *this;
  }

  class Iterator {
   public:
    using value_type = IPlayerAction*;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const PlayerActionEnumeration* e, std::size_t group) : e_(e), group_(group) {}
    IPlayerAction* operator*() const { return e_->groups_[group_][index_](*e_->actions_); }
    Iterator& operator++() {
      if (++index_ == e_->groups_[group_].size()) ++group_, index_ = 0;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) {
      return a.group_ == b.group_ && a.index_ == b.index_;
    }

   private:
    const PlayerActionEnumeration* e_ = nullptr;
    std::size_t group_ = 0, index_ = 0;
  };

  [[nodiscard]] Iterator begin() const { return {this, 0}; }
  [[nodiscard]] Iterator end() const { return {this, count_}; }

 private:
  const RoadmoorPlayerActions* actions_;
  std::array<std::span<const Reader>, kMaxGroups> groups_{};
  std::size_t count_ = 0;  // groups are never empty, so the walk needs no skipping
};

}  // namespace Roadmoor
