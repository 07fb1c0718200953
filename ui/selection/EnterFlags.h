#pragma once
// SelectableGroup::EnterFlags: how a selectable group is entered and which candidates it
// takes; a flag set.
#include <type_traits>

namespace Roadmoor {

enum class EnterFlags : int {
  None = 0,
  IncludeLastSelected = 1,
  IncludeLastDeselected = 2,
  IncludeFavoredSelectables = 4,
  IncludeDisfavoredSelectables = 8,
  IncludeSelectables = 16,
  AllowNull = 32,
  AllowDisabled = 64,
  AllowNonInteractable = 128,
  AllowDisfavored = 256,
  ForceRediscover = 512,
  // Select a button even when the group is already entered.
  ForceSelect = 1024,
  // Enter without selecting a button.
  PreventSelect = 2048,
  DefaultFlags = IncludeLastSelected | IncludeFavoredSelectables | IncludeDisfavoredSelectables | IncludeSelectables,
};

constexpr EnterFlags operator|(EnterFlags a, EnterFlags b) {
  return static_cast<EnterFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr EnterFlags& operator|=(EnterFlags& a, EnterFlags b) { return a = a | b; }
constexpr bool HasFlag(EnterFlags set, EnterFlags flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace Roadmoor
