#pragma once
// Boot: the scene after the VR start-up. In its first frame it turns cursor support off,
// waits for the end of that frame and one frame more, then loads the boot scene
// "_boot_0_Main" as the only scene.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Roadmoor {

class Boot : public engine::Component {
 public:
  static constexpr const char* BOOT_SCENE = "_boot_0_Main";

 protected:
  void Start() override { StartRoutine(LoadBootScene()); }

 private:
  engine::Routine LoadBootScene();
};

}  // namespace Roadmoor
