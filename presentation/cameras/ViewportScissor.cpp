/*
 * Squeezes a camera's picture into part of the screen before each render. The viewport shrinks to
 * the rectangle while the projection is enlarged to match, so objects keep their place and size on
 * screen.
 */
#include "presentation/cameras/ViewportScissor.h"

#include <algorithm>

namespace Roadmoor {

void ViewportScissor::SetScissorRect(engine::Camera& camera, engine::Rect r) {
  if (r.x < 0.0f) {
    // Moving the left edge to 0 must shorten the width to hold the right edge still: x -0.25 with
    // width 0.5 becomes x 0 with width 0.25.
    r.width += r.x;
    r.x = 0.0f;
  }
  if (r.y < 0.0f) {
    r.height += r.y;
    r.y = 0.0f;
  }
  r.width = std::min(1.0f - r.x, r.width);
  r.height = std::min(1.0f - r.y, r.height);
  // The squeeze divides by the size: a rectangle of no area (or not a number) has none.
  if (!(r.width > 0.0f) || !(r.height > 0.0f)) return;

  // The default projection is read with the full viewport and after a reset; otherwise the
  // previous render's squeeze would be multiplied in again.
  camera.rect = {0.0f, 0.0f, 1.0f, 1.0f};
  camera.ResetProjectionMatrix();
  const engine::Matrix4x4 m = camera.projectionMatrix();
  camera.rect = r;
  const engine::Matrix4x4 m2 =
      glm::scale(glm::translate(engine::Matrix4x4(1.0f), {1.0f / r.width - 1.0f, 1.0f / r.height - 1.0f, 0.0f}),
                 {1.0f / r.width, 1.0f / r.height, 1.0f});
  // For the right half (x 0.5, width 0.5), m2 maps x to 2x + 1 and m3 subtracts 2, giving 2x - 1:
  // the screen's centre, 0, lands on the left edge, -1, and 1 stays at 1.
  const engine::Matrix4x4 m3 =
      glm::translate(engine::Matrix4x4(1.0f), {-2.0f * r.x / r.width, -2.0f * r.y / r.height, 0.0f});
  camera.SetProjectionMatrix(m3 * m2 * m);
}

void ViewportScissor::Awake() { cam = GetComponent<engine::Camera>(); }

void ViewportScissor::OnEnable() {
  if (engine::Camera* camera = cam.Get()) camera->onPreRender.Add({this, &ViewportScissor::OnPreRender});
}

void ViewportScissor::OnDisable() {
  if (engine::Camera* camera = cam.Get()) camera->onPreRender.Remove({this, &ViewportScissor::OnPreRender});
}

void ViewportScissor::OnPreRender() {
  if (engine::Camera* camera = cam.Get()) SetScissorRect(*camera, scissorRect);
}

}  // namespace Roadmoor
