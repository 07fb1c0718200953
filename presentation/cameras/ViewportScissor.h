#pragma once
// ViewportScissor: makes its camera draw only into scissorRect of the screen while its picture
// keeps the projection of the whole screen, applied every time the camera is about to render.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Roadmoor {

class ViewportScissor : public engine::Component {
 public:
  // In viewport units.
  engine::Rect scissorRect{0.0f, 0.0f, 1.0f, 1.0f};
  // Its own camera, taken at creation.
  engine::Ref<engine::Camera> cam;

  // The rectangle is first cut to the screen; one cut to no area leaves the camera as it was.
  // Otherwise the camera draws into it with its default projection squeezed onto it.
  static void SetScissorRect(engine::Camera& camera, engine::Rect r);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPreRender();
};

}  // namespace Roadmoor
