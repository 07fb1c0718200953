#include "ui/selection/NavigationRequestHandler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

namespace Roadmoor {

void NavigationRequestHandler::PushNavigationRequest(int requestPrio, engine::Selectable* requested,
                                                     int frameDelay) {
  if (requestPrio < priority) return;
  selectable = requested;
  priority = requestPrio;
  targetFrame = engine::Time::frameCount() + frameDelay;
  pending = true;
}

void NavigationRequestHandler::PushNavigationRequest(engine::Selectable* requested, int frameDelay) {
  PushNavigationRequest(priority, requested, frameDelay);
}

void NavigationRequestHandler::ClearNavigationRequest() {
  selectable = nullptr;
  priority = -1;
  pending = false;
}

void NavigationRequestHandler::ApplyNavigationRequest() {
  if (!pending || engine::Time::frameCount() < targetFrame) return;
  // A request pushed while applying is applied in the same step, unless it asks for a delay.
  for (int applied = 0; pending && engine::Time::frameCount() >= targetFrame; ++applied) {
    if (applied == MaxApplicationsPerStep) {
      const engine::Selectable* next = selectable.Get();
      engine::Log::Error("Navigation requests keep selecting each other; '" +
                         (next ? next->node().name() : std::string("none")) + "' is left for the next frame");
      return;
    }
    engine::Selectable* target = selectable.Get();
    ClearNavigationRequest();
    Apply(target);
  }
}

void NavigationRequestHandler::Apply(engine::Selectable* target) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (target) {
    // The event system tells the control when its node changes; a node already selected (or
    // no event system) still has the control's own select handling run.
    if (events && !events->alreadySelecting() && events->currentSelectedGameObject() != &target->node())
      events->SetSelectedGameObject(&target->node());
    else
      target->OnSelect();
    return;
  }
  // Nothing selected: nothing to clear. Only a selection the event system is changing
  // cannot be cleared now.
  if (!events || !events->currentSelectedGameObject()) return;
  if (events->alreadySelecting())
    engine::Log::Error("Failed to deselect current EventSystem selection!");
  else
    events->SetSelectedGameObject(nullptr);
}

}  // namespace Roadmoor
