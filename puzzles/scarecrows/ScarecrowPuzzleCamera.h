#pragma once
// ScarecrowPuzzleCamera: the field camera's switch, bound in the editor.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Roadmoor {

class PlayerCameraController;

class ScarecrowPuzzleCamera : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  engine::Ref<PlayerCameraController> controller;

  // Its own node and the camera on or off together.
  void SetActive(bool active);
  void DisableCameraController();
};

}  // namespace Roadmoor
