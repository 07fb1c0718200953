#pragma once
// SetActiveOnPlatform: keeps a scene node only in the builds it is meant for. Processing the
// scene for a build makes the node active when the build's platform is among TargetPlatforms
// and IsVR matches the VR flag, inactive otherwise; in the editor the node is hidden while the
// game runs and shown as it was afterwards.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "platform/IBuildSceneCallback.h"
#include "platform/ISceneEditStateCallback.h"
#include "platform/Platform.h"

namespace Roadmoor {

class SetActiveOnPlatform : public engine::Component,
                            public Cindervale::IBuildSceneCallback,
                            public Cindervale::ISceneEditStateCallback {
 public:
  void ProcessAsset() override;
  void OnExitEditState() override;
  void OnEnterEditState() override;

  Platform TargetPlatforms = Platform::None;
  bool IsVR = false;

  static void Describe(engine::TypeBuilder<SetActiveOnPlatform>& t) {
    t.Field("TargetPlatforms", &SetActiveOnPlatform::TargetPlatforms)
        .Field("IsVR", &SetActiveOnPlatform::IsVR)
        .Field("_previousState", &SetActiveOnPlatform::_previousState, true);
  }

 private:
  bool _previousState = true;
};

}  // namespace Roadmoor
