/*
 * Ties one render texture to the showing of the screen, with the camera's targetTexture as the
 * record of whether one is held.
 */
#include "interaction/lookat/UILookAtItemDisplay_RenderTexture.h"

#include <memory>

#include "engine/core/Node.h"

namespace Roadmoor {

void UILookAtItemDisplay_RenderTexture::Init(engine::Camera* camera, engine::RawImage* image) {
  renderTextureCamera = camera;
  rawImage = image;
  if (camera) camera->node().SetActive(false);
}

void UILookAtItemDisplay_RenderTexture::CreateAndSetupRenderTexture() {
  if (!renderTextureCamera) return;
  DestroyAndCleanupRenderTexture();
  auto texture = std::make_shared<engine::RenderTexture>(SIZE, SIZE, DEPTH_BITS);
  texture->Create();
  if (rawImage) rawImage->texture = texture;
  renderTextureCamera->targetTexture = texture;
  // Switched on last, so the camera is not active here before it has its target.
  renderTextureCamera->node().SetActive(true);
}

void UILookAtItemDisplay_RenderTexture::DestroyAndCleanupRenderTexture() {
  if (!renderTextureCamera) return;
  renderTextureCamera->node().SetActive(false);
  const auto texture = std::move(renderTextureCamera->targetTexture);
  if (!texture) return;
  // The image is cleared only if it still shows this texture; one assigned elsewhere since then
  // stays.
  if (rawImage && rawImage->texture == texture) rawImage->texture.reset();
  renderTextureCamera->targetTexture.reset();
  texture->Release();
}

}  // namespace Roadmoor
