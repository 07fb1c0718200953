#pragma once
// InteractableExtensionValue: a number an interactable carries (a dial's position), kept
// within its minimum and maximum and saved with the ride's progress record under its
// object's name. This least form holds the value; stepping it by the interactable's
// interactions comes with the interactable extensions.
#include "engine/core/Component.h"
#include "engine/data/BoundEvent.h"

namespace Roadmoor {

class InteractableExtensionValue : public engine::Component {
 public:
  // Set in the editor.
  float _startValue = 0.0f;
  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  engine::BoundEvent<> onValueChange;

  [[nodiscard]] float Value() const { return _value; }
  // Clamped into [min, max]; onValueChange fires, changed or not.
  void SetValue(float newValue);
  // Back to the start value, without onValueChange.
  void Reset() { _value = _startValue; }

 protected:
  void Awake() override { Reset(); }

 private:
  float _value = 0.0f;
};

}  // namespace Roadmoor
