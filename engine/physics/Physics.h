#pragma once
// Physics: ray casts against the colliders of the current world, penetration depths, the
// settings between colliders and layers, and the fixed step. The pairs whose collisions are
// ignored are kept with the colliders themselves, so a destroyed collider takes its pairs
// with it; the layer matrix and the touching pairs belong to the current world.
// Each fixed step (frame step 3, a FramePhase::FixedStep hook, after FixedUpdate) first moves
// the rigid bodies (Rigidbody.h), in the order they woke, then finds every overlapping pair
// of enabled colliders on active nodes, not ignored by pair or layer, and reports it to both:
// a pair with a trigger and a rigid body as trigger enter, stay and exit, a pair of solids
// with a rigid body as collision enter (Collider.h). Reports go in the order the colliders
// were made; a pair that stops touching is reported after those still touching.
// Main thread only.
// What this stand-in cannot do: resolve contacts (solids pass through each other).
#include <limits>

#include "engine/physics/Collider.h"

namespace engine {

class World;
struct WorldPhysics;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  static constexpr int DefaultRaycastLayers = ~(1 << 2);  // every layer but "Ignore Raycast"
  // Whether ray casts that say UseGlobal hit triggers.
  static inline bool queriesHitTriggers = true;
  // What pulls every body that uses gravity, in metres per second squared.
  static inline Vector3 gravity{0.0f, -9.81f, 0.0f};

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
  // The layer collision matrix of the current world: every pair collides until ignored.
  // Layers outside 0..31 are ignored.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  [[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // How far a and b, placed at the given world poses, overlap: the shortest distance to move
  // a along direction (of length 1) to separate them. False, and nothing written, when they
  // do not overlap or one has no solid shape.
  static bool ComputePenetration(const Collider& a, const Vector3& positionA, const Quaternion& rotationA,
                                 const Collider& b, const Vector3& positionB, const Quaternion& rotationB,
                                 Vector3& direction, float& distance);

 private:
  friend class Collider;
  friend class Rigidbody;
  static void Add(Collider& collider);
  static void Remove(Collider& collider);
  static void AddBody(Rigidbody& body);
  static void RemoveBody(const Rigidbody& body);
  static void Step(WorldPhysics& state);
  static WorldPhysics& ForWorld(World& world);
};

}  // namespace engine
