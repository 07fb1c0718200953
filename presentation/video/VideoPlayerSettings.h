#pragma once
// VideoPlayerSettings: where and how the full-screen video is shown: on a quad in front of
// the cutscene camera or on a canvas image, over a still background. At creation the quad
// and the image are given the cutscene material, whose main texture receives the video.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"

namespace Roadmoor {

class VideoPlayerSettings : public engine::Component {
 public:
  enum class VideoRenderMethod { CameraQuad = 0, UI = 1 };

  static void Describe(engine::TypeBuilder<VideoPlayerSettings>& t) {
    t.Field("renderMethod", &VideoPlayerSettings::renderMethod, VideoRenderMethod::CameraQuad)
        .Field("quadMethodRoot", &VideoPlayerSettings::quadMethodRoot)
        .Field("cutsceneQuad", &VideoPlayerSettings::cutsceneQuad)
        .Field("imageMethodRoot", &VideoPlayerSettings::imageMethodRoot)
        .Field("cutsceneImage", &VideoPlayerSettings::cutsceneImage)
        .Field("background", &VideoPlayerSettings::background)
        .Field("cutsceneMaterial", &VideoPlayerSettings::cutsceneMaterial);
  }

  // Never null once created: without one set, the settings make their own.
  [[nodiscard]] engine::Material* CutsceneMaterial() const { return cutsceneMaterial.get(); }

  VideoRenderMethod renderMethod = VideoRenderMethod::CameraQuad;
  engine::Ref<engine::Node> quadMethodRoot;
  engine::Ref<engine::Renderer> cutsceneQuad;
  engine::Ref<engine::Node> imageMethodRoot;
  engine::Ref<engine::RawImage> cutsceneImage;
  engine::Ref<engine::RawImage> background;
  std::shared_ptr<engine::Material> cutsceneMaterial;

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
