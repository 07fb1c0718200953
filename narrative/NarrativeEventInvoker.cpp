/*
 * Looks the hub up at each call and queues the named event on it, so the component keeps no state
 * of its own.
 */
#include "narrative/NarrativeEventInvoker.h"

#include "engine/core/Log.h"
#include "narrative/NarrativeSystemManager.h"

namespace Roadmoor {

void NarrativeEventInvoker::SendNarrativeEvent(const std::string& name) {
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub()) {
    hub->eventSystem.SendEvent(name);
  } else {
    engine::Log::Error("[NarrativeEventInvoker]: no ride root, event dropped: " + name, this);
  }
}

}  // namespace Roadmoor
