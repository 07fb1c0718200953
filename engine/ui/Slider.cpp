/*
 * Keeps a number inside a range and reports when it changes. The value setters and the range
 * setters meet in Set, which clamps, stops if the result is the same, marks the interface as
 * changed and raises the event if asked.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIChanges.h"

namespace engine {

float Slider::ClampValue(float value) const {
  // std::clamp needs its low bound first, so the bounds are sorted; the minimum may be the larger
  // one.
  const float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::nearbyint(clamped) : clamped;  // halves go to the even neighbour
}

void Slider::Set(float value, bool notify) {
  const float next = ClampValue(value);
  if (next == value_) return;
  value_ = next;
  UIChanges::Mark();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float value) {
  if (minValue_ == value) return;
  minValue_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  if (maxValue_ == value) return;
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  if (wholeNumbers_ == value) return;
  wholeNumbers_ = value;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  if (minValue_ == maxValue_) return 0.0f;
  // Works for a reversed range too: 8 between minimum 10 and maximum 0 gives -2 / -10 = 0.2.
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f)); }

}  // namespace engine
