#pragma once
// Rigidbody: a body that physics moves. In each fixed step (Physics.h), before the reports,
// a body that is not kinematic, on an active node, takes the forces added since the last
// step and gravity (when useGravity), loses drag, and moves its node by its velocity and
// turns it by its angular velocity. A kinematic body moves only when its node is moved.
// Its colliders (on its node and below) are the moving ones that trigger reports need.
// What this stand-in cannot do: resolve contacts between solid bodies (they pass through
// each other), torques, sleeping, interpolation, centres of mass.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// World axes along which a body does not move.
enum class RigidbodyConstraints : std::uint8_t {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezePosition = 2 | 4 | 8,
};

class Rigidbody final : public Component {
 public:
  bool isKinematic = false;
  bool useGravity = true;
  // In kilograms; 0 or less, or not finite, counts as 1 (with one error naming the node).
  float mass = 1.0f;
  // Each fixed step keeps 1 - drag × step of the velocity (none below 0).
  float drag = 0.0f;
  Vector3 velocity{0.0f};         // world metres per second
  Vector3 angularVelocity{0.0f};  // world axis × radians per second
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // A continuous force (newtons) in the body's own axes, taken by the next fixed step. A
  // force that is not finite is dropped (the first one with an error naming the node).
  void AddRelativeForce(const Vector3& force);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class Physics;
  // One fixed step of `step` seconds.
  void Integrate(float step, const Vector3& gravity);

  Vector3 force_{0.0f};  // world axes
  bool massReported_ = false;
  bool forceReported_ = false;
};

}  // namespace engine
