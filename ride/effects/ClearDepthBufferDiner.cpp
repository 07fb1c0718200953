/*
 * Subscribes a depth-only clear to the pre-render event of the camera on its own node, for as long
 * as the component is enabled.
 */
#include "ride/effects/ClearDepthBufferDiner.h"

#include "engine/render/GL.h"

namespace Roadmoor {

void ClearDepthBufferDiner::OnEnable() {
  camera_ = GetComponent<engine::Camera>();
  if (engine::Camera* camera = camera_.Get())
    camera->onPreRender.Add(engine::Delegate<void()>(this, &ClearDepthBufferDiner::OnPreRender));
}

void ClearDepthBufferDiner::OnDisable() {
  if (engine::Camera* camera = camera_.Get())
    camera->onPreRender.Remove(engine::Delegate<void()>(this, &ClearDepthBufferDiner::OnPreRender));
  // Dropped so that the next enable looks the camera up afresh.
  camera_ = nullptr;
}

void ClearDepthBufferDiner::OnPreRender() {
  engine::GL::Clear(true, false, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace Roadmoor
