#pragma once
// ParameterAnimationRelay: hands an animated value to whatever content wired to eventFloat
// (any registered method taking one float, such as the weather setters), then to listeners
// added in code.
#include "engine/core/Component.h"
#include "engine/data/BoundEvent.h"

namespace Roadmoor {

class ParameterAnimationRelay : public engine::Component {
 public:
  void Apply(float controlValue) { eventFloat.Invoke(controlValue); }

  engine::BoundEvent<float> eventFloat;
};

}  // namespace Roadmoor
