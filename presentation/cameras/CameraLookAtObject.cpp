/*
 * Moves its object to a registered look-at point and back, driven by two narrative events or by a
 * direct call. Awake subscribes to the events and OnDestroy unsubscribes; the movement itself is
 * left to the ObjectMover base.
 */
#include "presentation/cameras/CameraLookAtObject.h"

#include "flow/GameManager.h"
#include "interaction/RegisteredTransform.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "vr/OXR.h"

namespace Roadmoor {

void CameraLookAtObject::Awake() {
  ObjectMover::Awake();
  // Both event names are required: with only one set, neither is registered and only direct calls
  // move the object.
  if (!GameManager::IsInstantiated() || lookAtEvent.empty() || stopEvent.empty()) return;
  NarrativeSystemManager* hub = RideRoot::NarrativeHub();
  if (!hub) return;
  // Remembered so that OnDestroy deregisters from this same hub; it stays unset when nothing was
  // registered.
  hub_ = hub;
  hub->eventSystem.RegisterAction(lookAtEvent, EventCallback(this, &CameraLookAtObject::OnLookAt));
  hub->eventSystem.RegisterAction(stopEvent, EventCallback(this, &CameraLookAtObject::OnStopLookAt));
}

void CameraLookAtObject::OnDestroy() {
  // The queue would otherwise call into a destroyed component.
  if (NarrativeSystemManager* hub = hub_.Get()) {
    hub->eventSystem.Deregister(lookAtEvent, EventCallback(this, &CameraLookAtObject::OnLookAt));
    hub->eventSystem.Deregister(stopEvent, EventCallback(this, &CameraLookAtObject::OnStopLookAt));
  }
  ObjectMover::OnDestroy();
}

void CameraLookAtObject::MoveToLookAt(Callback onMovedToLookAt) {
  // In VR a point with the prefix wins: for "CameraLookAt" the look-up tries "OXR_CameraLookAt"
  // and keeps the plain name if that is not registered.
  if (VR::OXR::enabled) {
    const std::string vrName = "OXR_" + lookAtTransform;
    if (engine::Ref<RegisteredTransform> vrPoint = GameManager::FindAsset<RegisteredTransform>(vrName)) {
      lookAtTransform = vrName;
      _lookAtTransform = vrPoint;
    }
  }
  // Looked up only while no point is held, so a found one is reused by later moves.
  if (!_lookAtTransform) _lookAtTransform = GameManager::FindAsset<RegisteredTransform>(lookAtTransform);
  // Stored before the move starts, so it is in place whenever the completion arrives.
  onMovedToLookAtCallback = std::move(onMovedToLookAt);
  RegisteredTransform* target = _lookAtTransform.Get();
  MoveTo(target ? &target->self() : nullptr, true, Callback(this, &CameraLookAtObject::OnMovedToLookAt));
}

void CameraLookAtObject::OnMovedToLookAt() {
  // The member is emptied before the call, so a callback that starts another look-at can store its
  // own without losing it.
  const Callback callback = std::exchange(onMovedToLookAtCallback, Callback());
  if (callback) callback();
}

void CameraLookAtObject::OnLookAt(const std::string& /*event*/) { MoveToLookAt({}); }

void CameraLookAtObject::OnStopLookAt(const std::string& /*event*/) { MoveBack({}); }

void CameraLookAtObject::Describe(engine::TypeBuilder<CameraLookAtObject>& t) {
  t.Field("lookAtTransform", &CameraLookAtObject::lookAtTransform, std::string("CameraLookAt"))
      .Field("lookAtEvent", &CameraLookAtObject::lookAtEvent)
      .Field("stopEvent", &CameraLookAtObject::stopEvent);
}

}  // namespace Roadmoor
