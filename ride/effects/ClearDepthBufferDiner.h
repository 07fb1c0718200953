#pragma once
// ClearDepthBufferDiner: on a camera, clears only the depth buffer just before the camera
// renders (clear colour black, colour kept), so this camera's objects draw over what the
// cameras before it rendered.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Roadmoor {

class ClearDepthBufferDiner : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPreRender();

  engine::Ref<engine::Camera> camera_;
};

}  // namespace Roadmoor
