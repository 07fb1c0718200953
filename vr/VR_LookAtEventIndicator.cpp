/*
 * Slides the arrow a step towards the target in world space, then drops the distance and keeps
 * only the direction from the canvas centre. The next frame starts from that point on the circle,
 * so the arrow swings round the rim rather than jumping.
 */
#include "vr/VR_LookAtEventIndicator.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "vr/FiniteSetting.h"

namespace Roadmoor {

void VR_LookAtEventIndicator::Start() {
  indicatorsMoveSpeed = VR::FiniteSetting(indicatorsMoveSpeed, 7.0f, *this, "VR_LookAtEventIndicator", "indicatorsMoveSpeed");
  radius = VR::FiniteSetting(radius, 60.0f, *this, "VR_LookAtEventIndicator", "radius");
}

void VR_LookAtEventIndicator::Update() {
  engine::Node* target = lookAtEventTarget.Get();
  if (!target) return;
  lookAtTargetPosition = target->position();
  if (isOnTarget) return;
  engine::Node& arrow = node();
  arrow.SetPosition(engine::MoveTowards(arrow.position(), lookAtTargetPosition, indicatorsMoveSpeed * engine::Time::deltaTime()));
  const engine::Vector2 local{arrow.localPosition().x, arrow.localPosition().y};
  const float length = glm::length(local);
  if (!(length > 0.0f)) return;  // at the centre no direction is outwards
  const engine::Vector2 outwards = local / length;
  arrow.SetLocalPosition(engine::Vector3{outwards * radius, 0.0f});
  // Zero roll means up: outwards (0, 1) gives 0 degrees, while (1, 0) gives atan2(-1, 0), or -90,
  // which turns the up axis to the right.
  const float roll = glm::degrees(std::atan2(-outwards.x, outwards.y));
  arrow.SetLocalRotation(engine::QuaternionEuler(engine::Vector3{0.0f, 0.0f, roll}));
}

void VR_LookAtEventIndicator::ShowIndicator() {
  if (auto* image = imageComponent.Get(); image && !image->enabled()) image->SetEnabled(true);
}

void VR_LookAtEventIndicator::HideIndicator() {
  if (auto* image = imageComponent.Get(); image && image->enabled()) image->SetEnabled(false);
}

}  // namespace Roadmoor
