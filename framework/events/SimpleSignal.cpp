/*
 * Raises a flag that cuts a frame-by-frame countdown short.
 */
#include "framework/events/SimpleSignal.h"

#include "engine/core/Time.h"

namespace Roadmoor {

void SimpleSignal::SendSignal() {
  wasSignalReceived = true;
  if (onSignalReceived) onSignalReceived();
}

engine::Routine SimpleSignal::WaitForSecondsSkippable(float secondsToWait) {
  float remaining = secondsToWait;
  // Waiting 0.1 s with 0.04 s frames takes three frames; zero takes none.
  while (remaining > 0.0f && !wasSignalReceived) {
    remaining -= engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
}

}  // namespace Roadmoor
