/*
 * Links one named event on the hub's queue to bound callbacks, with _isRegistered telling whether
 * a registration is outstanding. Deregister goes through the hub stored by Register, so it reaches
 * the queue that holds the registration and makes no call once that hub is gone.
 */
#include "narrative/NarrativeEventListener.h"

#include "engine/core/Log.h"
#include "narrative/NarrativeSystemManager.h"

namespace Roadmoor {

void NarrativeEventListener::Awake() { _isRegistered = Register(); }

void NarrativeEventListener::Start() {
  if (_isRegistered) return;
  _isRegistered = Register();
  if (!_isRegistered) engine::Log::Error("[NarrativeEventListener]: couldn't register for event " + eventName, this);
}

void NarrativeEventListener::OnDestroy() {
  // The queue would otherwise call into a destroyed component.
  if (_isRegistered) Deregister();
}

bool NarrativeEventListener::Register() {
  NarrativeSystemManager* hub = RideRoot::NarrativeHub();
  if (!hub) return false;
  hub_ = hub;
  hub->eventSystem.RegisterAction(eventName, EventCallback(this, &NarrativeEventListener::OnEvent));
  return true;
}

void NarrativeEventListener::OnEvent(const std::string& /*name*/) {
  onEvent.Invoke();
  if (onlyListenOnce) Deregister();
}

void NarrativeEventListener::Deregister() {
  // Cleared so that OnDestroy does not deregister again after a single-use delivery.
  _isRegistered = false;
  if (NarrativeSystemManager* hub = hub_.Get())
    hub->eventSystem.Deregister(eventName, EventCallback(this, &NarrativeEventListener::OnEvent));
}

}  // namespace Roadmoor
