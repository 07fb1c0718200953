/*
 * Maps a normalized sideways and distance pair to a point in the node's space, then to the world,
 * and lets the tornado drift towards it on each general hub update. The target is worked out
 * afresh every time, so it follows the node as well as the inputs.
 */
#include "ride/effects/TornadoController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

void TornadoController::OnEnable() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->StartUpdating(UpdateAction(this, &TornadoController::OnUpdate));
}

void TornadoController::OnDisable() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->StopUpdating(UpdateAction(this, &TornadoController::OnUpdate));
}

// A refused value leaves the field as it was, which keeps NaN out of the tornado's position.
void TornadoController::Store(float& field, float value, const char* what) {
  if (!std::isfinite(value)) {
    engine::Log::Warning("TornadoController on '" + node().name() + "' refused " + what + " that is not finite.",
                         this);
    return;
  }
  field = value;
}

engine::Vector3 TornadoController::NormalizedPositionToLocalPosition(const engine::Vector3& pos) const {
  // Maps -1..1 to 0..1 about the middle: z = 1 gives t = 1 with a variation limit of 1, but 0.75
  // with 0.5.
  const float t = std::clamp((pos.z * distanceVariationLimit + 1.0f) * 0.5f, 0.0f, 1.0f);
  const float z = distanceLimits.x + (distanceLimits.y - distanceLimits.x) * t;
  // The sideways range is blended by the same t. Halfway between near (-10, 10) and far (-50, 50)
  // it is (-30, 30), so x = 1 lands at 30.
  const engine::Vector2 limits = sidewaysLimitsNear + (sidewaysLimitsFar - sidewaysLimitsNear) * t;
  const float s = std::clamp((pos.x + 1.0f) * 0.5f, 0.0f, 1.0f);
  return {limits.x + (limits.y - limits.x) * s, pos.y, z};
}

void TornadoController::UpdateTarget() {
  visualizedPositionLS = NormalizedPositionToLocalPosition({sideways, 0.0f, distance});
  visualizedPositionWS = node().TransformPoint(visualizedPositionLS);
}

void TornadoController::OnUpdate() {
  UpdateTarget();
  engine::Node* tornado = tornadoTransform.Get();
  if (!tornado) return;
  const engine::Vector3 from = tornado->position();
  const engine::Vector3 to = visualizedPositionWS + engine::Vector3(0.0f, offsetY, 0.0f);
  // Covers a share of the remaining way equal to the frame time, 2% in a 0.02 s frame, so it slows
  // as it nears. The clamp prevents overshoot on frames longer than a second.
  tornado->SetPosition(from + (to - from) * std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f));
}

// Jumps straight to the target instead of easing, and ignores its argument in favour of the stored
// fields.
bool TornadoController::ValidatePosition(float /*f*/) {
  UpdateTarget();
  if (engine::Node* tornado = tornadoTransform.Get())
    tornado->SetPosition(visualizedPositionWS + engine::Vector3(0.0f, offsetY, 0.0f));
  return true;
}

}  // namespace Roadmoor
