#pragma once
// EffectControlRelay: an effect that hands its level on: Evaluate raises onUpdateWithValue,
// so in each fade step its listeners get the shaped level, then the raw one.
#include "presentation/effects/Effect.h"

namespace Roadmoor {

class EffectControlRelay : public Effect {
 public:
  void Evaluate(float activeCurveEvaluated) override { onUpdateWithValue.Invoke(activeCurveEvaluated); }
};

}  // namespace Roadmoor
