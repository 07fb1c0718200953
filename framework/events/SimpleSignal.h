#pragma once
// SimpleSignal: a flag with a callback, and a timed wait that the flag ends early. The wait
// runs one step per frame (frame step 5) on unscaled time, so pausing or slowing the game
// does not stretch it.
#include <functional>

#include "engine/core/Routine.h"

namespace Roadmoor {

class SimpleSignal {
 public:
  // Sets the flag, then calls onSignalReceived when set.
  void SendSignal();
  void ResetSignal() { wasSignalReceived = false; }
  // Ends once secondsToWait of real time have passed or the flag is set (checked first, so a
  // signal sent before the wait ends it at once). The flag stays set.
  engine::Routine WaitForSecondsSkippable(float secondsToWait);

  bool wasSignalReceived = false;
  std::function<void()> onSignalReceived;
};

}  // namespace Roadmoor
