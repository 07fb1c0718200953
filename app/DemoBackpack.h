#pragma once
// DemoBackpack: in VR, once the ride's inventory step has put the lighter into the rig's
// backpack and straightened it (unturned, scale 1), the transcript notes "demo: in VR, the
// backpack holds 'Lighter' in socket 0", once per ride. Flat, it does nothing. Runs after
// each frame.
#include "engine/core/Ref.h"

namespace Roadmoor {
class GameManager;
}

namespace roadmoor::app {

class Transcript;

class DemoBackpack {
 public:
  void AfterFrame(long frame, Transcript& transcript);

 private:
  engine::Ref<Roadmoor::GameManager> ride_;
  bool noted_ = false;
};

}  // namespace roadmoor::app
