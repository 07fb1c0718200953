#pragma once
// NavigationRequestHandler: the user interface's one pending selection request, made empty
// with the input service, which applies it after all updates of each frame (frame step 6).
// A request names a selectable, or none to clear the selection; a selectable destroyed while
// its request waits counts as none.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Roadmoor::UI {

class NavigationRequestHandler {
 public:
  // Replaces the pending request: this selectable (nullptr clears), due frameDelay frames
  // from the current one.
  void PushNavigationRequest(engine::Selectable* selectable, int frameDelay);
  // When a request is pending and due: clears it, then selects its selectable in the current
  // event system and tells the selectable it was selected; for none, clears the event
  // system's selection, or logs "Failed to deselect current EventSystem selection!" when
  // nothing is selected or a change is under way.
  void ApplyNavigationRequest();

  [[nodiscard]] bool HasPendingRequest() const { return pending; }

 private:
  engine::Ref<engine::Selectable> selectable;
  std::int64_t dueFrame = 0;
  bool pending = false;
};

}  // namespace Roadmoor::UI
