#pragma once
// RegisteredCamera: one of the ride's named cameras, kept in the scene-object registry under
// its scene-node name, wrapping an engine camera (the one set in the editor, else the one
// on its own node). What the ride's scenery reads of it; activation and sub-cameras come
// with the camera work.
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredCamera : public RegisteredAssetBase<RegisteredCamera> {
 public:
  engine::Ref<engine::Camera> camera;

  // Null when neither is there.
  [[nodiscard]] engine::Camera* Camera() const {
    if (engine::Camera* set = camera.Get()) return set;
    return GetComponent<engine::Camera>();
  }
};

}  // namespace Roadmoor
