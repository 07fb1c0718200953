#include "presentation/PresentationTypes.h"

#include "engine/data/Reflection.h"
#include "presentation/audio/RegisteredSoundEmitter.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/video/VideoService.h"

namespace Roadmoor {

void RegisterPresentationTypes() {
  engine::Reflect<RegisteredSoundEmitter>("Roadmoor.RegisteredSoundEmitter");
  engine::Reflect<CameraManager>("Roadmoor.CameraManager").Field("_mainCamera", &CameraManager::_mainCamera);
  engine::Reflect<VideoController>("Roadmoor.VideoController")
      .Field("keepAlive", &VideoController::keepAlive, false);
  engine::Reflect<VideoService>("Roadmoor.VideoService")
      .Field("fullscreenVideoController", &VideoService::fullscreenVideoController);
}

}  // namespace Roadmoor
