/*
 * Runs a reversible fade and applies it to a node through a HighlightTransition. Start builds the
 * transition, StartHighlight and EndHighlight merely set its direction, and Update advances it
 * frame by frame until it reaches its end.
 */
#include "interaction/highlight/Highlight.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Roadmoor {

Highlight::RuntimeTransition::RuntimeTransition(HighlightTransition transition)
    : highlightTransition(std::move(transition)),
      time(highlightTransition.highlightAsset->duration),
      duration_(highlightTransition.highlightAsset->duration) {}

void Highlight::RuntimeTransition::SetIsFadingIn(bool value) {
  if (value == isFadingIn_) return;
  isFadingIn_ = value;
  // Mirrors the time so the fade does not jump: with duration 0.2, turning back at 0.05 gives
  // 0.15, and a linear curve yields 0.25 before and 1 - 0.75 = 0.25 after.
  time = GetDuration() - time;
}

void Highlight::RuntimeTransition::UpdateTransition() {
  const float duration = GetDuration();
  const float t0 = time;
  // A finished or resting fade stops here, and so does a duration of 0, which keeps the division
  // below from dividing by zero.
  if (t0 >= duration) return;
  time = std::clamp(t0 + engine::Time::deltaTime(), 0.0f, duration);
  // Here duration > t0 >= 0.
  float amount = highlightTransition.highlightAsset->animationCurve.Evaluate(time / duration);
  if (!isFadingIn_) amount = 1.0f - amount;
  // Only a fade in from time 0 adds the material; one that reverses a half-done fade out starts
  // above 0 and finds it still in place.
  if (isFadingIn_ && t0 <= 0.0f && time > 0.0f) highlightTransition.OnStartHighlight();
  highlightTransition.Update(amount);
  if (!isFadingIn_ && time >= duration) highlightTransition.OnEndHighlight();
}

void Highlight::RuntimeTransition::Finish() {
  highlightTransition.OnEndHighlight();
  isFadingIn_ = false;
  time = GetDuration();
}

void Highlight::StartHighlight() {
  if (currentTransition) currentTransition->SetIsFadingIn(true);
}

void Highlight::EndHighlight() {
  if (currentTransition) currentTransition->SetIsFadingIn(false);
}

void Highlight::Start() {
  if (!highlightAsset || !highlightAsset->material) {
    engine::Log::Error("[Highlight] " + node().name() + ": highlightAsset " +
                           (highlightAsset ? "has no material" : "is not set") +
                           "; the object never highlights.",
                       this);
    return;
  }
  // Held before the transition is made, because the transition keeps only a raw pointer to the
  // asset.
  transitionAsset_ = highlightAsset;
  engine::Node& target = sceneNodeOverride ? *sceneNodeOverride : node();
  currentTransition.emplace(transitionAsset_->GetHighlightTransition(target));
}

void Highlight::Update() {
  if (currentTransition) currentTransition->UpdateTransition();
}

}  // namespace Roadmoor
