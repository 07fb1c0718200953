#pragma once
// TestCameraRendering: switches for trying out camera rendering, bound to buttons in the editor.
//   UseDiffered / UseForward  every camera renders deferred / forward
//   toggleRenderTexture       flips isRendertextureUsed; then camera i renders into the render
//                             texture of image i when that image shows one, and the image is
//                             enabled; off, the camera renders to the screen and the image is
//                             disabled
//   togglePostProcessing      flips isPPUsed and switches each camera's post-processing layer
// A camera without an image, or a missing one, is skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"

namespace Roadmoor {

class TestCameraRendering : public engine::Component {
 public:
  // Set in the editor.
  std::vector<engine::Ref<engine::Camera>> cameras;
  std::vector<engine::Ref<engine::RawImage>> images;
  bool isRendertextureUsed = false;
  bool isPPUsed = false;
  bool isOcclusionUsed = false;
  bool isBloomUsed = false;

  void UseDiffered() { SetRenderingPath(engine::RenderingPath::DeferredShading); }
  void UseForward() { SetRenderingPath(engine::RenderingPath::Forward); }
  void toggleRenderTexture();
  void togglePostProcessing();

 private:
  void SetRenderingPath(engine::RenderingPath path);
};

}  // namespace Roadmoor
