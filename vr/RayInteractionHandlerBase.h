#pragma once
// RayInteractionHandlerBase: what a laser pointer feeds. The prioritised pointer hands each
// listed handler its ray and button state (SetRayAndButton) in its Update; then every listed
// handler gets OnUpdate, those active only during a ride only while one runs. Reset forgets
// what the handler holds (at each ride quit for the ride-only ones).
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace Roadmoor::VR {

class RayInteractionHandlerBase : public engine::Component {
 public:
  bool activeOnlyDuringRide = false;

  virtual void OnUpdate() = 0;
  virtual void Reset() = 0;
  virtual void SetRayAndButton(const engine::Ray& ray, bool buttonActive) = 0;
};

}  // namespace Roadmoor::VR
