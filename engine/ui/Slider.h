#pragma once
// Slider: a selectable value between minValue and maxValue, optionally whole numbers.
// Setting the value clamps (and rounds) it and raises onValueChanged when it changes;
// SetValueWithoutNotify does not. The normalised value runs 0 to 1 over the range (0 when
// the range is empty). Changing the range or the whole-number mode re-applies the value.
// What this stand-in cannot do: dragging, handles, fill graphics.
#include "engine/core/Event.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
 public:
  static void Describe(TypeBuilder<Slider>& t) {
    t.Base<Selectable>()
        .Field("minValue", &Slider::minValue_, 0.0f)
        .Field("maxValue", &Slider::maxValue_, 1.0f)
        .Field("wholeNumbers", &Slider::wholeNumbers_, false)
        .Field("value", &Slider::value_, 0.0f);
  }

  [[nodiscard]] float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  [[nodiscard]] float minValue() const { return minValue_; }
  void SetMinValue(float value);
  [[nodiscard]] float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  [[nodiscard]] float normalizedValue() const;
  void SetNormalizedValue(float value);

  Event<float> onValueChanged{"Slider.onValueChanged"};

 private:
  void Set(float value, bool notify);
  [[nodiscard]] float ClampValue(float value) const;

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
