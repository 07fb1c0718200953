#pragma once
// SelectableGroup: a menu's controls made navigable by keyboard and gamepad. It finds the
// selectable controls under its node (child groups count as one control each), links them to
// their up, down, left and right neighbours from their world rectangles, remembers the one
// used last, and picks the control that receives the selection when the group is entered.
// One group at a time is entered (SelectedGroup); selections go through the input service's
// one navigation request, applied after all updates of the frame.
#include <limits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Selectable.h"
#include "ui/selection/EnterFlags.h"

namespace engine {
class Node;
}

namespace Roadmoor {

class InputService;

class SelectableGroup : public engine::Selectable {
 public:
  enum class InitMode { None = 0, Awake = 1, Start = 2 };
  // The overwrite values minus 100 are the engine's navigation modes.
  enum class AutoNavigationMode {
    Manual = 0,
    VerticalInGroup = 1,
    HorizontalInGroup = 2,
    SeperateInGroup = 3,
    AutomaticInGroup = 4,
    OverwriteWithNone = 100,
    OverwriteWithHorizontal = 101,
    OverwriteWithVertical = 102,
    OverwriteWithAutomatic = 103,
    OverwriteWithExplicit = 104,
  };
  using EnterFlags = Roadmoor::EnterFlags;

  struct TimeStampedSelectable {
    engine::Ref<engine::Selectable> selectable;
    float time = std::numeric_limits<float>::lowest();
    bool valid = false;
    static const TimeStampedSelectable Invalid;
  };
  struct SortedSelectable {
    engine::Ref<engine::Selectable> selectable;
    engine::Rect worldRect;
    int xSortIndex = -1;
    int ySortIndex = -1;
  };

  // The group entered at the moment, or nullptr.
  [[nodiscard]] static SelectableGroup* SelectedGroup() { return selectedGroup.Get(); }
  static void ExitSelectedGroup();
  static inline engine::Event<SelectableGroup&> onSelectableGroupEnter{"SelectableGroup.onSelectableGroupEnter"};
  static inline engine::Event<SelectableGroup&> onSelectableGroupExit{"SelectableGroup.onSelectableGroupExit"};
  static inline engine::Event<SelectableGroup&, engine::Selectable*> onLastSelectedChanged{
      "SelectableGroup.onLastSelectedChanged"};
  static inline engine::Event<SelectableGroup&, engine::Selectable*> onLastDeselectedChanged{
      "SelectableGroup.onLastDeselectedChanged"};

  // Once: takes the configured controls, discovers (and links, when asked), and enters when
  // _enterOnInit.
  void Init(bool expandSelectables);
  // Discovery again, then linking when expandSelectables; the second argument takes in
  // non-interactable and inactive controls for this run only.
  void Rediscover(bool expandSelectables, bool forceAllowNonInteractablesAndInactiveSelectables);
  // Flags None mean _defaultEnterFlags. Not yet entered: leaves the entered group, becomes
  // SelectedGroup, selects the first candidate unless PreventSelect (none found clears the
  // selection), then raises onSelectableGroupEnter. Already entered: only ForceSelect without
  // PreventSelect selects the first candidate again.
  void Enter(EnterFlags flags, int frameDelay);
  void DefaultEnter(EnterFlags extraFlags, int frameDelay) { Enter(_defaultEnterFlags | extraFlags, frameDelay); }
  // When entered: clears the selection through a request and raises onSelectableGroupExit.
  void Exit();
  // state true selects the control (none clears the selection); state false clears it when
  // a control is given.
  void SelectSelectable(engine::Selectable* selectable, bool state, int frameDelay);

  // Candidates in order: last selected, last deselected, favoured, discovered, disfavoured,
  // each part as the flags ask, each control valid by the flags.
  [[nodiscard]] std::vector<engine::Selectable*> EnumerateSelectables(EnterFlags flags) const;
  [[nodiscard]] engine::Selectable* FindFirstMatchingSelectable(EnterFlags flags) const;
  [[nodiscard]] bool IsValidSelectable(const engine::Selectable* selectable, EnterFlags flags) const;
  // The latest of the group's own record and its valid child groups' answers; a stale own
  // record still blocks older records of the child groups.
  [[nodiscard]] TimeStampedSelectable FindLastUsedSelectableAcrossSubGroups(bool useDeselected,
                                                                            EnterFlags flags) const;

  // Told by the callbacks of its controls.
  void OnSelectableSelected(engine::Selectable* selectable);
  void OnSelectableDeselected(engine::Selectable* selectable);
  // The group's own node selected: it is entered.
  void OnSelect() override;

  [[nodiscard]] const std::vector<SortedSelectable>& DiscoveredSelectables() const { return _discoveredSelectables; }
  [[nodiscard]] const TimeStampedSelectable& LastSelected() const { return _lastSelected; }
  [[nodiscard]] const TimeStampedSelectable& LastDeselected() const { return _lastDeselected; }
  [[nodiscard]] bool IsInitialized() const { return isInitialized; }
  [[nodiscard]] bool IsSelected() const { return isSelected; }

  // Settings.
  InitMode _initMode = InitMode::Awake;
  bool _ignoreNonInteractables = false;
  bool _ignoreInactiveSelectables = true;
  bool _initSubGroups = true;
  bool _enterOnInit = false;
  EnterFlags _defaultEnterFlags = EnterFlags::DefaultFlags;
  bool _autoDiscoverSelectables = true;
  bool _autoDiscoverSubGroups = true;
  // Where automatic discovery starts; the group's own node when unset.
  engine::Ref<engine::Node> _autoDiscoveryRoot;
  AutoNavigationMode _autoNavigationMode = AutoNavigationMode::Manual;
  bool _expandToLoopNavigation = true;
  // Kept for content; the engine hands out only a copy of its list of selectables, so
  // restricting it changes nothing.
  bool _limitGlobalNavigation = false;
  std::vector<engine::Ref<engine::Selectable>> _favoredSelectables;
  std::vector<engine::Ref<engine::Selectable>> _disfavoredSelectables;
  std::vector<engine::Ref<engine::Selectable>> _blacklistedSelectables;
  std::vector<engine::Ref<engine::Selectable>> _selectables;

  static void Describe(engine::TypeBuilder<SelectableGroup>& t);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void DiscoverSelectables();
  void ExpandSelectables();
  // Depth first in child order; a child group is one control and hides what is below it.
  void EnumerateChildSelectables(const engine::Node& root, std::vector<engine::Selectable*>& found) const;
  [[nodiscard]] bool Skipped(const engine::Selectable* selectable) const;
  // Calls visit(candidate) in candidate order until it returns true.
  template <class Visit>
  void ForEachCandidate(EnterFlags flags, Visit&& visit) const;
  void ReportCycle() const;
  // The input service, looked up again while it is missing.
  InputService* Service();

  engine::Ref<InputService> _inputService;
  std::vector<engine::Ref<engine::Selectable>> _uniqueSelectables;
  std::vector<SortedSelectable> _discoveredSelectables;
  std::vector<SortedSelectable> _xSortedSelectables;
  std::vector<SortedSelectable> _ySortedSelectables;
  TimeStampedSelectable _lastSelected;
  TimeStampedSelectable _lastDeselected;
  bool _hasNonInteractables = false;
  bool _hasSubGroups = false;
  bool isInitialized = false;
  bool isSelected = false;
  // Set while this group's initialisation, linking or search runs, so a group listed inside
  // itself is caught instead of walked forever.
  bool initializing = false;
  bool expanding = false;
  mutable bool searching = false;

  static inline engine::Ref<SelectableGroup> selectedGroup;
};

}  // namespace Roadmoor
