/*
 * Shows a smoothed frame rate as a whole number. The hub calls OnUpdate only between OnEnable and
 * OnDisable, and the running average is not reset there, so it carries on from its old value.
 */
#include "platform/FrameRateCounter.h"

#include <string>

#include "engine/core/Time.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

void FrameRateCounter::Awake() {
  if (_frameRateText) _frameRateText->SetText({});
}

void FrameRateCounter::OnEnable() {
  if (UpdateManager::IsInstantiated()) UpdateManager::Instance()->onUpdate.Add({this, &FrameRateCounter::OnUpdate});
}

void FrameRateCounter::OnDisable() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Remove({this, &FrameRateCounter::OnUpdate});
}

void FrameRateCounter::OnUpdate() {
  // One part new to 99 parts old steadies the number, and the added 0.001 keeps the division
  // finite for a zero frame time. A 0.019 s frame counts as 50, so an average of 60 becomes 59.9,
  // shown as 59.
  frameRate = 0.01f * (1.0f / (engine::Time::unscaledDeltaTime() + 0.001f)) + 0.99f * lastFrameRate;
  lastFrameRate = frameRate;
  const int shown = static_cast<int>(frameRate);
  const float now = engine::Time::unscaledTime();
  // The label is rewritten only when the whole number changes, which saves building a string each
  // frame.
  if (shown != lastFrameRateInt) {
    lastFrameRateInt = shown;
    if (_frameRateText) _frameRateText->SetText(std::to_string(shown));
    if (!_framerateHasChanged) _lastFrameRateDumpTime = now;
    _framerateHasChanged = true;
  }
  if (_framerateHasChanged && now >= _lastFrameRateDumpTime + _framerateDumpCooldown) {
    _framerateHasChanged = false;
  }
}

void FrameRateCounter::Describe(engine::TypeBuilder<FrameRateCounter>& t) {
  t.Field("_frameRateText", &FrameRateCounter::_frameRateText)
      .Field("_dumpFramerateToLog", &FrameRateCounter::_dumpFramerateToLog)
      .Field("_framerateDumpCooldown", &FrameRateCounter::_framerateDumpCooldown, 5.0f);
}

}  // namespace Roadmoor
