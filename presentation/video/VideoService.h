#pragma once
// VideoService: the video service, found through the ServiceLocator by its exact type; it
// holds the full-screen cutscene video controller.
#include <string>

#include "engine/core/Ref.h"
#include "framework/services/AbstractNeedInitService.h"
#include "presentation/video/VideoController.h"

namespace Roadmoor {

class VideoService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "VideoService"; }
  void InitService() override { initFinished.Invoke(this, true); }
  void Close() override {}

  // Set in the editor.
  engine::Ref<VideoController> fullscreenVideoController;
};

}  // namespace Roadmoor
