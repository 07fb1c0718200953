#include "engine/render/Renderer.h"

#include "engine/core/Node.h"
#include "engine/render/RenderVisibility.h"

namespace engine {

Vector3 Renderer::boundsCenter() const { return node().TransformPoint(localBoundsCenter); }

void Renderer::Awake() { RenderVisibility::ForCurrentWorld().Add(*this); }

void Renderer::OnDestroy() {
  if (RenderVisibility* visibility = RenderVisibility::FindForCurrentWorld()) visibility->Remove(*this);
}

}  // namespace engine
