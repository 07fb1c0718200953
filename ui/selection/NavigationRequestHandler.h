#pragma once
// NavigationRequestHandler: the user interface's one pending selection request, made with the
// input service, which applies it after all updates of each frame (frame step 6). A request
// names a selectable, or none to clear the selection; a selectable destroyed while its request
// waits counts as none. A lower priority than the pending one is refused; the newest request
// of equal or higher priority replaces the pending one.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Roadmoor {

class NavigationRequestHandler {
 public:
  // Select handlers may push again while a request is applied; a longer chain than this in one
  // step is taken as a cycle and left for the next frame.
  static constexpr int MaxApplicationsPerStep = 64;

  // Due frameDelay frames from the current one; refused when requestPrio is lower than the
  // pending priority.
  void PushNavigationRequest(int requestPrio, engine::Selectable* selectable, int frameDelay);
  // Always accepted: pushes with the pending priority.
  void PushNavigationRequest(engine::Selectable* selectable, int frameDelay);
  // When a request is pending and due, applies it and whatever the select handlers push while
  // it does: a selectable becomes the event system's selection and is told so; none clears
  // the selection (nothing to do when nothing is selected), or logs "Failed to deselect
  // current EventSystem selection!" when a selection is there but mid-change.
  void ApplyNavigationRequest();
  void ClearNavigationRequest();

  [[nodiscard]] bool HasPendingNavigationRequest() const { return pending; }
  [[nodiscard]] engine::Selectable* PendingNavigationRequest() const { return selectable.Get(); }
  [[nodiscard]] int PendingNavigationRequestPriority() const { return priority; }
  [[nodiscard]] int PendingNavigationRequestTargetFrame() const { return targetFrame; }

 private:
  static void Apply(engine::Selectable* target);

  engine::Ref<engine::Selectable> selectable;
  int priority = 0;
  int targetFrame = 0;
  bool pending = false;
};

}  // namespace Roadmoor
