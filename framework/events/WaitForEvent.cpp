/*
 * Counts events between two checks by comparing running totals, and ties that count to an engine
 * event through a removable listener.
 */
#include "framework/events/WaitForEvent.h"

namespace Tarnwick::Utility {

bool WaitForEvent::keepWaiting() {
  // With lastEvent 3 and curEvent 5 the count is 2 and the wait ends; an immediate second check
  // finds 0.
  eventCount = curEvent - lastEvent;
  lastEvent = curEvent;
  return eventCount == 0;
}

void WaitForEvent::Clear() { lastEvent = curEvent = eventCount = 0; }

WaitForEngineEvent::WaitForEngineEvent() : self(std::make_shared<WaitForEngineEvent*>(this)) {
  listener = engine::Event<>::Listener::Keyed(self.get(), [weak = std::weak_ptr<WaitForEngineEvent*>(self)] {
    if (auto alive = weak.lock()) (*alive)->EventHandler();
  });
}

WaitForEngineEvent::WaitForEngineEvent(engine::Event<>* triggerEvent) : WaitForEngineEvent() {
  Attach(triggerEvent);
}

void WaitForEngineEvent::Attach(engine::Event<>* event) {
  // Detaching first keeps the listener on one event at most.
  Clear();
  if (!event) return;
  triggerEvent = event;
  triggerEvent->AddListener(listener);
}

void WaitForEngineEvent::Clear() {
  if (triggerEvent) triggerEvent->RemoveListener(listener);
  triggerEvent = nullptr;
  WaitForEvent::Clear();
}

}  // namespace Tarnwick::Utility
