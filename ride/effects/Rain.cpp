/*
 * Turns the drums and aims the rotator on each hub update, while the setters store a value and
 * apply its visible effect at once. The intensity decides whether the update is subscribed, and
 * isUpdating remembers whether it is. That flag has to match the hub, because both the start and
 * the stop are chosen from it.
 */
#include "ride/effects/Rain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

void Rain::GenerateDrumRotations() {
  rainDrumRotation.clear();
  for (std::size_t i = 0; i < rainDrums.size(); ++i)
    rainDrumRotation.emplace_back(0.0f, 0.0f, engine::Random::Shared().Range(-1.0f, 1.0f));
}

// Safe to call repeatedly: the flag lets a start or stop through only when the state really
// changes.
void Rain::CheckStartStopUpdating() {
  if (!UpdateManager::IsInstantiated()) return;
  const UpdateAction action(this, &Rain::OnUpdate);
  if (intensity > 0.0f && !isUpdating) {
    UpdateManager::Instance()->StartUpdating(action);
    isUpdating = true;
  } else if (intensity <= 0.0f && isUpdating) {
    UpdateManager::Instance()->StopUpdating(action);
    isUpdating = false;
  }
}

// Leaves the hub whatever the intensity, since it would otherwise go on calling a destroyed
// object.
void Rain::OnDestroy() {
  if (isUpdating && UpdateManager::IsInstantiated())
    UpdateManager::Instance()->StopUpdating(UpdateAction(this, &Rain::OnUpdate));
  isUpdating = false;
}

void Rain::OnUpdate() {
  // The drum list can change after Awake; a different size draws new rotations for all drums, so
  // the index below stays in range.
  if (rainDrums.size() != rainDrumRotation.size()) GenerateDrumRotations();
  const float step = drumRotationSpeed * engine::Time::deltaTime();
  for (std::size_t i = 0; i < rainDrums.size(); ++i) {
    engine::Node* drum = rainDrums[i].Get();
    if (!drum) {
      engine::Log::Error("rainDrums element is null, avoided MissingReferenceException", this);
      return;
    }
    // Multiplied on the right, the turn is about the drum's own z axis. With r = 0.5, speed 100
    // and a 0.02 s frame, the step is 2 and the drum turns 1 degree.
    drum->SetLocalRotation(drum->localRotation() * engine::QuaternionEuler(rainDrumRotation[i] * step));
  }
  UpdateDirection();
}

void Rain::UpdateDirection() {
  engine::Node* rotator = rainRotator.Get();
  if (!rotator) return;
  const engine::Vector3 direction =
      engine::QuaternionEuler({0.0f, rainDirection * 360.0f, 0.0f}) * engine::Vector3(0, 0, 1);
  // A direction of 0.25 turns forward to +x. With wind speed 1 the target is then (1, -1, 0) from
  // the rain, a 45 degree slant; with 0 it lies straight below.
  rotator->LookAt(node().position() + direction * windSpeed + engine::Vector3(0, -1, 0));
}

void Rain::ApplyIntensity(float controlValue) {
  if (!std::isfinite(controlValue)) {
    engine::Log::Warning("Rain on '" + node().name() + "' refused an intensity that is not finite.", this);
    return;
  }
  intensity = controlValue;
  // Only the cutoff is clamped, the stored intensity is not. With the default clips, intensity 0.5
  // gives 0.85 - 0.517 x 0.5 = 0.5915.
  if (rainMaterial)
    rainMaterial->SetFloat("_Cutoff", maxClip + (minClip - maxClip) * std::clamp(intensity, 0.0f, 1.0f));
  // On an inactive node the subscription waits for OnEnable, which makes the same check.
  if (node().activeInHierarchy()) CheckStartStopUpdating();
}

void Rain::ApplySpeed(float controlValue) {
  if (!std::isfinite(controlValue)) {
    engine::Log::Warning("Rain on '" + node().name() + "' refused a wind speed that is not finite.", this);
    return;
  }
  windSpeed = controlValue;
  UpdateDirection();
}

void Rain::ApplyDirection(float controlValue) {
  if (!std::isfinite(controlValue)) {
    engine::Log::Warning("Rain on '" + node().name() + "' refused a direction that is not finite.", this);
    return;
  }
  rainDirection = controlValue;
  UpdateDirection();
}

bool Rain::ValidateIntensity(float /*input*/) {
  ApplyIntensity(intensity);
  return true;
}

bool Rain::ValidateDirection(float /*input*/) {
  UpdateDirection();
  return true;
}

}  // namespace Roadmoor
