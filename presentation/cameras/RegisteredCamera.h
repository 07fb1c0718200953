#pragma once
// RegisteredCamera: one of the ride's named cameras, wrapping an engine camera (the one set
// in the editor, else the one on its own node). What the ride's scenery reads of it; the
// registration, activation and sub-cameras come with the camera work.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Roadmoor {

class RegisteredCamera : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;

  // Null when neither is there.
  [[nodiscard]] engine::Camera* Camera() const {
    if (engine::Camera* set = camera.Get()) return set;
    return GetComponent<engine::Camera>();
  }
};

}  // namespace Roadmoor
