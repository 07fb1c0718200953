#pragma once
// AnimateableTypeParameterConversion<TConfig, TValue>: a parameter blended between two
// configured end points. Apply takes t as the curve's value at the control value when
// useCurve (not clamped: the blend decides), else the control value, blends, and writes.
// AnimateableTypeParameter<T> blends end points of the type it writes; the float and colour
// blends interpolate linearly with t clamped to 0..1.
#include <algorithm>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "ride/parameters/IAnimateableParameterConfig.h"

namespace Roadmoor {

template <class TConfig, class TValue>
class AnimateableTypeParameterConversion : public IAnimateableParameterConfig {
 public:
  void Apply(float controlValue) override {
    const float t = useCurve ? curve.Evaluate(controlValue) : controlValue;
    ApplyParam(Blend(start, end, t));
  }
  [[nodiscard]] virtual TValue Blend(const TConfig& from, const TConfig& to, float t) const = 0;
  virtual void ApplyParam(const TValue& paramValue) = 0;

  TConfig start{};
  TConfig end{};
  bool useCurve = false;
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  // The four base fields, for a kind's registration.
  template <class Kind>
  static void DescribeBase(engine::TypeBuilder<Kind>& t) {
    t.Field("start", static_cast<TConfig Kind::*>(&Kind::start))
        .Field("end", static_cast<TConfig Kind::*>(&Kind::end))
        .Field("useCurve", static_cast<bool Kind::*>(&Kind::useCurve), false)
        .Field("curve", static_cast<engine::AnimationCurve Kind::*>(&Kind::curve),
               engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
  }
};

template <class T>
class AnimateableTypeParameter : public AnimateableTypeParameterConversion<T, T> {};

class AnimateableFloatParameter : public AnimateableTypeParameter<float> {
 public:
  [[nodiscard]] float Blend(const float& from, const float& to, float t) const override {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
  }
};

class AnimateableColorParameter : public AnimateableTypeParameter<engine::Color> {
 public:
  [[nodiscard]] engine::Color Blend(const engine::Color& from, const engine::Color& to,
                                    float t) const override {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
  }
};

}  // namespace Roadmoor
