#include "presentation/PresentationTypes.h"

#include "engine/data/Reflection.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/video/VideoService.h"

namespace Roadmoor {

void RegisterPresentationTypes() {
  engine::Reflect<RegisteredCamera>("Roadmoor.RegisteredCamera").Field("camera", &RegisteredCamera::camera);
  engine::Reflect<PlayerCameraController>("Roadmoor.PlayerCameraController");
  engine::Reflect<CameraManager>("Roadmoor.CameraManager");
  engine::Reflect<VideoController>("Roadmoor.VideoController")
      .Field("keepAlive", &VideoController::keepAlive, false);
  engine::Reflect<VideoService>("Roadmoor.VideoService")
      .Field("fullscreenVideoController", &VideoService::fullscreenVideoController);
}

}  // namespace Roadmoor
