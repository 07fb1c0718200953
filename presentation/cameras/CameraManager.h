#pragma once
// CameraManager: the ride's camera manager, held by the ride root (GameManager). What the
// ride root calls of it; the cameras, switching and effects come with the presentation.
//   Init     the ride root's start order, in the ride's first frame
//   Deinit   when the ride root is destroyed; does nothing
// Until the registered cameras come with the presentation, the main camera is the engine
// camera set on _mainCamera.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Roadmoor {

class CameraManager : public engine::Component {
 public:
  virtual void Init() {}
  virtual void Deinit() {}

  // The engine camera of the current main camera, or null.
  [[nodiscard]] engine::Camera* MainCamera() const { return _mainCamera.Get(); }

  engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace Roadmoor
