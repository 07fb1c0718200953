#include "ui/selection/NavigationRequestHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

namespace Roadmoor::UI {

void NavigationRequestHandler::PushNavigationRequest(engine::Selectable* requested, int frameDelay) {
  selectable = requested;
  dueFrame = engine::Time::frameCount() + frameDelay;
  pending = true;
}

void NavigationRequestHandler::ApplyNavigationRequest() {
  if (!pending || engine::Time::frameCount() < dueFrame) return;
  engine::Selectable* target = selectable.Get();
  selectable = nullptr;
  pending = false;
  engine::EventSystem* events = engine::EventSystem::current();
  if (target) {
    if (events) events->SetSelectedGameObject(&target->node());
    target->OnSelect();
    return;
  }
  if (events && events->currentSelectedGameObject() && !events->alreadySelecting()) {
    events->SetSelectedGameObject(nullptr);
  } else {
    engine::Log::Warning("Failed to deselect current EventSystem selection!");
  }
}

}  // namespace Roadmoor::UI
