#pragma once
// InteractableExtensionValue: a number between _minValue and _maxValue that the interactable's
// increase and decrease interactions step by _step, whenever they are used (their
// onInteracted), whether or not the interactable accepted the state change. Kept in the
// save game under the scene-node name of its object (SetValue restores it).
// Progress for the extension clips and sounds is Value / (max - min), measured from 0 and
// not from the minimum; a range of no width gives 0.
// An interaction that was not found is logged at Init and never listened to.
#include <string>

#include "engine/data/BoundEvent.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/extensions/AbstractInteractableExtension.h"

namespace Roadmoor {

class InteractableExtensionValue : public AbstractInteractableExtension {
 public:
  // Set in the editor.
  std::string _increaseInteractionName;
  std::string _decreaseInteractionName;
  float _startValue = 0.0f;
  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  float _step = 0.1f;
  engine::BoundEvent<> onValueChange;

  // Run time.
  Roadmoor::Interaction* IncreaseInteraction = nullptr;
  Roadmoor::Interaction* DecreaseInteraction = nullptr;
  float Value = 0.0f;

  [[nodiscard]] const std::string& IncreaseInteractionName() const { return _increaseInteractionName; }
  [[nodiscard]] const std::string& DecreaseInteractionName() const { return _decreaseInteractionName; }
  [[nodiscard]] float MinValue() const { return _minValue; }
  [[nodiscard]] float MaxValue() const { return _maxValue; }
  [[nodiscard]] float Step() const { return _step; }

  void InitState() override;
  // Back to the start value, without onValueChange.
  void Reset() override { Value = _startValue; }
  float GetAnimationProgress() override;

  // Clamped into the range; onValueChange fires also when the value stays.
  void SetValue(float newValue);
  void OnIncrease() { SetValue(Value + _step); }
  void OnDecrease() { SetValue(Value - _step); }

 protected:
  void OnDestroy() override;
};

}  // namespace Roadmoor
