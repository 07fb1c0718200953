#pragma once
// EffectControlRelay: an effect that hands its level on: Evaluate raises onUpdateWithValue.
#include "framework/events/FloatEvent.h"
#include "presentation/effects/Effect.h"

namespace Roadmoor {

class EffectControlRelay : public Effect {
 public:
  Tarnwick::Utility::FloatEvent onUpdateWithValue{"EffectControlRelay.onUpdateWithValue"};

  void Evaluate(float activeCurveEvaluated) override { onUpdateWithValue.Invoke(activeCurveEvaluated); }
};

}  // namespace Roadmoor
