/*
 * Clamps and stores an interactable's number, then tells the listeners.
 */
#include "interaction/InteractableExtensionValue.h"

#include <algorithm>

namespace Roadmoor {

void InteractableExtensionValue::SetValue(float newValue) {
  // std::clamp needs low <= high, so a maximum below the minimum counts as the minimum.
  _value = std::clamp(newValue, _minValue, std::max(_minValue, _maxValue));
  onValueChange.Invoke();
}

}  // namespace Roadmoor
