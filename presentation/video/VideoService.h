#pragma once
// VideoService: the video service, found through the ServiceLocator by its exact type; it
// holds the full-screen cutscene video controller and switches the ride to the cutscene
// camera around videos.
#include <string>

#include "engine/core/Ref.h"
#include "framework/services/AbstractNeedInitService.h"
#include "presentation/video/VideoController.h"

namespace Roadmoor {

class CameraManager;

class VideoService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "VideoService"; }
  void InitService() override { initFinished.Invoke(this, true); }
  void Close() override {}

  // The ride's camera manager; null outside a ride.
  [[nodiscard]] static Roadmoor::CameraManager* CameraManager();
  void ActivateCutsceneCamera();
  void DeactivateCutsceneCamera();

  // Set in the editor.
  engine::Ref<VideoController> fullscreenVideoController;
  std::string _cutsceneUICameraName = "CutsceneUICamera";
};

}  // namespace Roadmoor
