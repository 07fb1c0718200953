/*
 * Runs one timed fade at a time: BeginFade stops a running one before starting the next.
 */
#include "ui/mainmenu/GraphicsFader.h"

#include "engine/core/Time.h"

namespace Roadmoor {

void GraphicsFader::BeginFade(bool reverse, SimpleSignal* skipSignal) {
  if (fade_.IsRunning()) StopRoutine(fade_);
  reversed_ = reverse;
  fade_ = StartRoutine(Fade(skipSignal));
}

engine::Routine GraphicsFader::Fade(SimpleSignal* skipSignal) {
  float elapsed = 0.0f;
  // Tested before the first wait, so a zero duration or a signal already received goes straight to
  // onEnd.
  while (elapsed < fadeSeconds && !(skipSignal && skipSignal->wasSignalReceived)) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  onEnd.Invoke();
}

}  // namespace Roadmoor
