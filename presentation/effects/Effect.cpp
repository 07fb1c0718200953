/*
 * Runs a level between 0 and 1 over time and tells listeners about it. StartEffect, StopEffect and
 * a restored fade set velocity and call Subscribe; from then on the hub calls FadeStep, which
 * moves the level and unsubscribes when the direction is 0. updateManager_ is the hub the step was
 * put on, and null after Unsubscribe.
 */
#include "presentation/effects/Effect.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "framework/updates/Hubs.h"
#include "interaction/SceneObjectRegistry.h"

namespace Roadmoor {

void Effect::StartEffect(float fadeDuration, const engine::AnimationCurve* customCurve) {
  if (fadeDuration >= 0.0f) fadeInDuration = fadeDuration;
  if (customCurve) fadeInCurve = *customCurve;
  velocity = 1;
  Subscribe();
  onStartEffect.Invoke();
}

void Effect::StopEffect() {
  velocity = -1;
  Subscribe();
  onStopEffect.Invoke();
}

void Effect::SkipFadeInOut() {
  // A set updateManager_ is the sign that the step is on the hub.
  if (updateManager_) UpdateActive();
  Unsubscribe();
}

bool Effect::UpdateActive() {
  if (node().activeInHierarchy() && enabled()) Evaluate(curve().Evaluate(active));
  return true;
}

bool Effect::needsSerialization() const {
  if (neverSerialize) return false;
  return velocity != 0 || active != defaultActive;
}

Tarnwick::Persistence::SerializableEffect Effect::GetSerializable() const {
  return {.name = node().name(), .active = active, .velocity = velocity};
}

void Effect::RestoreFromSerializable(const Tarnwick::Persistence::SerializableEffect& seff) {
  const float level = std::isnan(seff.active) ? defaultActive : engine::Clamp01(seff.active);
  // Gives the sign alone: 5 becomes 1, -3 becomes -1 and 0 stays 0.
  const int direction = (seff.velocity > 0) - (seff.velocity < 0);
  // Not-a-number compares unequal to everything, so a level replaced by the default warns too.
  if (level != seff.active || direction != seff.velocity)
    engine::Log::Warning(fmt::format("The saved effect '{}' had level {} and direction {}; restored as {} and {}.",
                                     node().name(), seff.active, seff.velocity, level, direction),
                         this);
  // Both are set before either branch, because curve() picks its curve by velocity.
  active = level;
  velocity = direction;
  if (velocity != 0) {
    Subscribe();
  } else {
    // The player sees on resuming what they saw at the checkpoint.
    UpdateActive();
  }
}

void Effect::OnEnable() {
  // Only the first enabling records the default; a later one may come after a fade has moved the
  // level.
  if (!hasDefault) {
    defaultActive = active;
    hasDefault = true;
  }
  if (SceneObjectRegistry::HasRideRoot()) SceneObjectRegistry::RegisterAsset<Effect>(*this);
}

void Effect::OnDisable() {
  if (SceneObjectRegistry::HasRideRoot()) SceneObjectRegistry::DeregisterAsset<Effect>(*this);
}

void Effect::OnDestroy() { Unsubscribe(); }

void Effect::Subscribe() {
  // Removing first keeps a second start during a fade from stepping twice a frame.
  Unsubscribe();
  if (!UpdateManager::IsInstantiated()) return;
  updateManager_ = UpdateManager::Instance();
  updateManager_->onUpdate.Add({this, &Effect::FadeStep});
}

void Effect::Unsubscribe() {
  if (UpdateManager* hub = updateManager_.Get()) hub->onUpdate.Remove({this, &Effect::FadeStep});
  updateManager_ = nullptr;
}

void Effect::FadeStep() {
  if (velocity != 0) {
    const float duration = fadeDuration();
    if (duration > 0.0f) {
      // With a frame time of 0.02, a duration of 0.5 and velocity -1, a level of 0.6 becomes 0.56.
      active = engine::Clamp01(active + engine::Time::deltaTime() / duration * static_cast<float>(velocity));
    } else {
      active = velocity > 0 ? 1.0f : 0.0f;
    }
    const bool atZero = engine::Approximately(active, 0.0f);
    const bool atOne = engine::Approximately(active, 1.0f);
    // Raised before the final level is evaluated, so its listeners run ahead of the last update
    // events.
    if (atZero && velocity < 0) onFinishedEffect.Invoke();
    if (atZero || atOne) velocity = 0;
    UpdateActive();
    onUpdateEffect.Invoke();
    onUpdateWithValue.Invoke(active);
    // Read again after the events: a listener that started or stopped the effect has set a new
    // direction, and the step must stay on the hub for it.
    if (velocity != 0) return;
  }
  Unsubscribe();
}

}  // namespace Roadmoor
