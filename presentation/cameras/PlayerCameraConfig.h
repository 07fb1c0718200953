#pragma once
// PlayerCameraConfig: the player camera's look speed factor per kind of input; the input
// service holds it and hands it out. The look itself comes with the camera work.
#include "engine/data/ConfigAsset.h"

namespace Roadmoor {

class PlayerCameraConfig : public engine::ConfigAsset {
 public:
  float cameraSpeedMouse = 1.0f;
  float cameraSpeedTouch = 1.0f;
  // Gamepad, keyboard, XR controller, or none known.
  float cameraSpeedGamepad = 20.0f;
};

}  // namespace Roadmoor
