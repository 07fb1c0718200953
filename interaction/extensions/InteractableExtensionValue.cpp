/*
 * Steps a number through two interactions and passes each result through SetValue, which clamps it
 * and announces the change. InitState connects the interactions that were found and sets the start
 * value; OnDestroy disconnects the same ones.
 */
#include "interaction/extensions/InteractableExtensionValue.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Roadmoor {

void InteractableExtensionValue::InitState() {
  if (Interactable->TryGetInteraction(_increaseInteractionName, IncreaseInteraction)) {
    IncreaseInteraction->onInteracted.AddListener({this, &InteractableExtensionValue::OnIncrease});
  } else {
    engine::Log::Error(
        fmt::format("Failed to find increase interaction <i>'{0}'</i>!", _increaseInteractionName), this);
  }
  if (Interactable->TryGetInteraction(_decreaseInteractionName, DecreaseInteraction)) {
    DecreaseInteraction->onInteracted.AddListener({this, &InteractableExtensionValue::OnDecrease});
  } else {
    engine::Log::Error(
        fmt::format("Failed to find decrease interaction <i>'{0}'</i>!", _decreaseInteractionName), this);
  }
  // Runs before Init's first pass, which reads Value for the progress.
  Reset();
}

void InteractableExtensionValue::OnDestroy() {
  // The interactions live in the interactable: only while it does.
  if (!Interactable) return;
  if (IncreaseInteraction)
    IncreaseInteraction->onInteracted.RemoveListener({this, &InteractableExtensionValue::OnIncrease});
  if (DecreaseInteraction)
    DecreaseInteraction->onInteracted.RemoveListener({this, &InteractableExtensionValue::OnDecrease});
}

void InteractableExtensionValue::SetValue(float newValue) {
  // With the default range 0 to 1 and step 0.1, an increase from 0.95 asks for 1.05 and stores 1.
  // The upper bound is applied last, so it wins if the minimum exceeds the maximum.
  Value = std::min(std::max(newValue, _minValue), _maxValue);
  onValueChange.Invoke();
}

float InteractableExtensionValue::GetAnimationProgress() {
  const float range = _maxValue - _minValue;
  return range == 0.0f ? 0.0f : Value / range;
}

}  // namespace Roadmoor
