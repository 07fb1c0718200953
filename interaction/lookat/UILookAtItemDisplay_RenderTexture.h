#pragma once
// UILookAtItemDisplay_RenderTexture: on a flat screen a camera renders the look-at models
// into a texture that a raw image of the screen shows; the texture exists only while the
// screen shows. Without a camera nothing is made or destroyed.
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"

namespace Roadmoor {

class UILookAtItemDisplay_RenderTexture {
 public:
  static constexpr int SIZE = 1024;
  static constexpr int DEPTH_BITS = 24;

  engine::Ref<engine::Camera> renderTextureCamera;
  engine::Ref<engine::RawImage> rawImage;

  // Stores both and switches the camera's node off.
  void Init(engine::Camera* camera, engine::RawImage* image);
  // A new texture for the image and the camera; the camera's node on. A texture still held
  // from a showing without hiding is given up first.
  void CreateAndSetupRenderTexture();
  // The camera's node off; the texture leaves the image and the camera and is released.
  void DestroyAndCleanupRenderTexture();
};

}  // namespace Roadmoor
