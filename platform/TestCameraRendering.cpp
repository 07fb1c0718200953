/*
 * Applies one setting to a whole list of cameras at a time, with the public flags holding the
 * current state of each toggle.
 */
#include "platform/TestCameraRendering.h"

#include "engine/core/Node.h"
#include "engine/render/PostProcessLayer.h"

namespace Roadmoor {

void TestCameraRendering::SetRenderingPath(engine::RenderingPath path) {
  for (const auto& camera : cameras)
    if (camera) camera->renderingPath = path;
}

void TestCameraRendering::toggleRenderTexture() {
  isRendertextureUsed = !isRendertextureUsed;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    engine::Camera* camera = cameras[i].Get();
    // images may be shorter than cameras: with three cameras and two images, camera 2 gets null
    // and is skipped.
    engine::RawImage* image = i < images.size() ? images[i].Get() : nullptr;
    if (!camera || !image) continue;
    if (isRendertextureUsed) {
      // A still picture cannot be rendered into: the camera keeps drawing to the screen.
      if (image->texture) camera->targetTexture = image->texture;
      image->SetEnabled(true);
    } else {
      camera->targetTexture = nullptr;
      image->SetEnabled(false);
    }
  }
}

void TestCameraRendering::togglePostProcessing() {
  isPPUsed = !isPPUsed;
  for (const auto& camera : cameras) {
    if (!camera) continue;
    // Layers take the shared flag instead of flipping their own, so ones that differed end up
    // alike.
    if (auto* layer = camera->node().GetComponent<engine::PostProcessLayer>()) layer->SetEnabled(isPPUsed);
  }
}

}  // namespace Roadmoor
