#pragma once
// Socket: a place of the physics-hands toolkit that holds one grabbable. Grabbing takes the
// item out of the hand or socket holding it and parents it under the socket's node at the
// socket's place (local position zero, no turn) keeping its world scale, so an item's local
// scale changes with the socket's scale.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/xr/hands/Grabbable.h"

namespace engine::xr::hands {

class HandGrabber;

class Socket : public Component {
 public:
  // After the socket took an item: the hand it came from (null when it was placed) and the item.
  DelegateList<void(HandGrabber*, Grabbable&)> grabbed;

  [[nodiscard]] bool IsGrabbing() const { return static_cast<bool>(held_); }
  [[nodiscard]] Grabbable* GrabbedTarget() const { return held_.Get(); }

  // False, and nothing done, while the socket holds an item.
  bool TryGrab(Grabbable& grabbable);
  // Lets go of the item where it is; nothing when the socket holds nothing.
  void ForceRelease();

 private:
  Ref<Grabbable> held_;
};

}  // namespace engine::xr::hands
