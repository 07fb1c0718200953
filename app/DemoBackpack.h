#pragma once
// DemoBackpack: in VR, once the ride's inventory step has put its item into the rig's
// backpack and straightened it (unturned, scale 1), the transcript notes "demo: in VR, the
// backpack holds '<item>' in socket 0" (the item's node name), once per item stored: the
// rig, and the item in its backpack, outlast the ride. Flat, it does nothing. Runs after
// each frame.
#include <string>

namespace roadmoor::app {

class Transcript;

class DemoBackpack {
 public:
  void AfterFrame(long frame, Transcript& transcript);

 private:
  std::string noted_;  // the item last noted
};

}  // namespace roadmoor::app
