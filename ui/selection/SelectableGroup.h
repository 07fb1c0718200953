#pragma once
// SelectableGroup: a group of selectables that keyboard and gamepad navigation move within;
// one group at a time is entered (SelectedGroup). Entering selects the group's first usable
// selectable through the input service's selection request, applied after all updates of
// the frame (frame step 6) at the earliest.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "ui/selection/EnterFlags.h"

namespace Roadmoor::UI {

class SelectableGroup : public engine::Component {
 public:
  using EnterFlags = UI::EnterFlags;
  struct DiscoveredSelectable {
    engine::Ref<engine::Selectable> selectable;
  };

  // The group entered at the moment, or nullptr.
  [[nodiscard]] static SelectableGroup* SelectedGroup() { return selectedGroup.Get(); }
  // Leaves the entered group, when there is one: its selection is cleared through a
  // selection request.
  static void ExitSelectedGroup();

  // Enters with defaultEnterFlags and extraFlags: the group entered before is left, this one
  // becomes SelectedGroup and, unless PreventSelect is given, its first usable selectable
  // (alive, active and enabled) is selected after frameDelay frames. Already entered, only
  // ForceSelect without PreventSelect selects again.
  void DefaultEnter(EnterFlags extraFlags, int frameDelay);
  // Asks the input service to select the selectable after frameDelay frames.
  static void SelectSelectable(engine::Selectable* selectable, int frameDelay) { RequestSelection(selectable, frameDelay); }

  // Raised with the group each time a group is entered anew.
  static inline engine::Event<SelectableGroup&> onSelectableGroupEnter{"SelectableGroup.onSelectableGroupEnter"};

  EnterFlags defaultEnterFlags = EnterFlags::None;
  std::vector<DiscoveredSelectable> DiscoveredSelectables;

 private:
  // Asks the input service for the selection; nothing without the service.
  static void RequestSelection(engine::Selectable* selectable, int frameDelay);
  [[nodiscard]] engine::Selectable* FirstUsable() const;

  static inline engine::Ref<SelectableGroup> selectedGroup;
};

}  // namespace Roadmoor::UI
