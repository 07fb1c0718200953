/*
 * Gathers forces between fixed steps and spends them in Integrate, which Physics::Step calls on
 * the enabled bodies of the current world before it looks for contacts. Awake and OnDestroy put
 * the body on that list and take it off. Errors about a bad force or mass are logged once per
 * body.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Frozen(RigidbodyConstraints constraints, RigidbodyConstraints axis) {
  return (static_cast<std::uint8_t>(constraints) & static_cast<std::uint8_t>(axis)) != 0;
}

}  // namespace

void Rigidbody::Awake() { Physics::AddBody(*this); }

void Rigidbody::OnDestroy() { Physics::RemoveBody(*this); }

void Rigidbody::AddRelativeForce(const Vector3& force) {
  if (!Finite(force)) {
    if (!std::exchange(forceReported_, true))
      Log::Error(fmt::format("The rigid body of '{}' was given a force that is not finite: dropped", node().name()),
                 this);
    return;
  }
  force_ += node().rotation() * force;
}

void Rigidbody::Integrate(float step, const Vector3& gravity) {
  // Emptied before the kinematic test, so forces given to a kinematic body don't pile up and act
  // when it is freed.
  const Vector3 force = std::exchange(force_, Vector3(0.0f));
  if (isKinematic) return;
  float kilograms = mass;
  if (!(kilograms > 0.0f) || !std::isfinite(kilograms)) {
    if (!std::exchange(massReported_, true))
      Log::Error(fmt::format("The rigid body of '{}' has a mass of {}: it counts as 1 kg", node().name(), mass), this);
    kilograms = 1.0f;
  }
  velocity += (force / kilograms + (useGravity ? gravity : Vector3(0.0f))) * step;
  // A drag of 2 with a step of 0.02 keeps 0.96; the floor of 0 stops a large drag from reversing
  // the motion.
  velocity *= std::max(0.0f, 1.0f - drag * step);
  // 2 << axis gives 2, 4 and 8, the X, Y and Z flags.
  for (int axis = 0; axis < 3; ++axis)
    if (Frozen(constraints, static_cast<RigidbodyConstraints>(2 << axis))) velocity[axis] = 0.0f;
  Node& body = node();
  if (velocity != Vector3(0.0f)) body.SetPosition(body.position() + velocity * step);
  const float turn = glm::length(angularVelocity) * step;
  if (turn > 0.0f && std::isfinite(turn))
    body.SetRotation(glm::normalize(glm::angleAxis(turn, glm::normalize(angularVelocity)) * body.rotation()));
}

}  // namespace engine
