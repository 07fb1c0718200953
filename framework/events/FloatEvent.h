#pragma once
// FloatEvent: an engine event with one float argument (font scale, effect values, sliders).
#include "engine/core/Event.h"

namespace Tarnwick::Utility {

class FloatEvent : public engine::Event<float> {
 public:
  using Event::Event;
};

}  // namespace Tarnwick::Utility
