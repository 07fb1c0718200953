#include "presentation/PresentationTypes.h"

#include "engine/data/Reflection.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/effects/EffectControlRelay.h"
#include "presentation/video/VideoService.h"

namespace Roadmoor {

void RegisterPresentationTypes() {
  engine::Reflect<CameraManager>("Roadmoor.CameraManager");
  engine::Reflect<VideoController>("Roadmoor.VideoController")
      .Field("keepAlive", &VideoController::keepAlive, false);
  engine::Reflect<VideoService>("Roadmoor.VideoService")
      .Field("fullscreenVideoController", &VideoService::fullscreenVideoController);
  engine::Reflect<EffectControlRelay>("Roadmoor.EffectControlRelay")
      .Field("active", static_cast<float EffectControlRelay::*>(&Effect::active), 0.0f)
      .Field("neverSerialize", static_cast<bool EffectControlRelay::*>(&Effect::neverSerialize), false);
}

}  // namespace Roadmoor
