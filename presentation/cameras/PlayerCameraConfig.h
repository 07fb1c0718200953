#pragma once
// PlayerCameraConfig: configuration asset (asset menu "Roadmoor/Player Camera Config", file
// "PlayerCameraConfig"): the player camera's look speed factor per kind of input last used;
// the input service holds it and the look controller reads it.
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
