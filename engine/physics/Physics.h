#pragma once
// Physics: ray casts against the colliders of the current world, and the settings between
// colliders. The pairs whose collisions are ignored are kept with the colliders themselves,
// so a destroyed collider takes its pairs with it. Main thread only.
// What this stand-in cannot do: simulate; no contact is ever reported.
#include <limits>

#include "engine/physics/Collider.h"

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  static constexpr int DefaultRaycastLayers = ~(1 << 2);  // every layer but "Ignore Raycast"
  // Whether ray casts that say UseGlobal hit triggers.
  static inline bool queriesHitTriggers = true;

  // The nearest hit of the ray with an enabled collider on an active node of a layer in
  // layerMask; false for a zero direction, a negative or not-a-number distance, or no hit.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

  // Collisions between a and b are ignored from now on, or no longer with ignore false.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  [[nodiscard]] static bool GetIgnoreCollision(const Collider& a, const Collider& b);

 private:
  friend class Collider;
  static void Add(Collider& collider);
  static void Remove(const Collider& collider);
};

}  // namespace engine
