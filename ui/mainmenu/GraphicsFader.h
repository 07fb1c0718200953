#pragma once
// GraphicsFader: a cross-fade of the menu's graphics over fadeSeconds of scaled time, raising
// onEnd when it has ended (or at once when the skip signal has come).
// The graphics themselves are still to come: until then the fade is its timing alone.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/events/SimpleSignal.h"

namespace Roadmoor {

class GraphicsFader : public engine::Component {
 public:
  // Restarts the fade, forwards or with `reverse` backwards; skipSignal may be null.
  void BeginFade(bool reverse, SimpleSignal* skipSignal);

  [[nodiscard]] bool IsFading() const { return fade_.IsRunning(); }
  [[nodiscard]] bool IsReversed() const { return reversed_; }

  float fadeSeconds = 1.0f;
  engine::Event<> onEnd{"GraphicsFader.onEnd"};

 private:
  engine::Routine Fade(SimpleSignal* skipSignal);

  engine::RoutineHandle fade_;
  bool reversed_ = false;
};

}  // namespace Roadmoor
