#pragma once
// DemoHands: the demo's hands in VR. At a ride's window cue (the window starts to move) it
// turns the right laser pointer onto the window, and once the pointers' interactables handler
// hovers it the transcript notes "demo: in VR, the right pointer hovers '<interactable>'".
// It clicks nothing. Flat, it does nothing. Runs after each frame.
#include "engine/core/Ref.h"

namespace Roadmoor {
class GameManager;
}

namespace roadmoor::app {

class Transcript;

class DemoHands {
 public:
  void AfterFrame(long frame, Transcript& transcript);

 private:
  engine::Ref<Roadmoor::GameManager> ride_;
  bool aimed_ = false;
  bool noted_ = false;
};

}  // namespace roadmoor::app
