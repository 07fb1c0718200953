#pragma once
// Physics: the physics engine's settings between colliders. The pairs whose collisions are
// ignored are kept with the colliders themselves, so a destroyed collider takes its pairs
// with it. Main thread only.
// What this stand-in cannot do: simulate; no contact is ever reported.
#include "engine/physics/Collider.h"

namespace engine {

class Physics {
 public:
  // Collisions between a and b are ignored from now on, or no longer with ignore false.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  [[nodiscard]] static bool GetIgnoreCollision(const Collider& a, const Collider& b);
};

}  // namespace engine
