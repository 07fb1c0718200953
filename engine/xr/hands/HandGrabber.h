#pragma once
// HandGrabber: one hand of the physics-hands toolkit's player and the grabbable it holds.
// What this stand-in cannot do: reach for objects by itself; whoever drives it calls Grab.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/xr/hands/Grabbable.h"

namespace engine::xr::hands {

class HandGrabber : public Component {
 public:
  [[nodiscard]] Grabbable* HeldGrabbable() const { return held_.Get(); }
  [[nodiscard]] bool IsGrabbing() const { return static_cast<bool>(held_); }

  // Takes the grabbable out of the hand or socket holding it and holds it; what the hand
  // held before is let go.
  void Grab(Grabbable& grabbable);
  // Lets go of what the hand holds, where it is; nothing when it holds nothing.
  void ForceRelease();

 private:
  Ref<Grabbable> held_;
};

}  // namespace engine::xr::hands
