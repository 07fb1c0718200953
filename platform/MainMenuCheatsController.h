#pragma once
// MainMenuCheatsController: the main menu's developer buttons. While enabled it keeps a step
// in the main menu's hub; the step and every handler do nothing in this build.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "flow/scenes/SceneSet.h"
#include "interaction/behaviours/ToggleSceneNodes.h"
#include "platform/DebugSetUpDebugConsole.h"

namespace Tarnwick::Services {
class SceneManagementService;
}

namespace Roadmoor {

class MainMenuCheatsController : public engine::Component {
 public:
  std::shared_ptr<Tarnwick::Services::SceneSet> testRideSceneSet;
  engine::Ref<engine::Node> fontTest;
  engine::Ref<ToggleSceneNodes> SceneNodeToggler;
  engine::Ref<DebugSetUpDebugConsole> debugConsoleSetup;
  engine::Ref<Tarnwick::Services::SceneManagementService> _sceneManagementService;

  void OnUpdate() {}
  void DeleteSaveGame() {}
  void ToggleUnlockRides() {}
  void ToggleFontTest() {}
  void LoadTestRide() {}
  void ToggleDebugConsole() {}
  void ToggleNoCarMovement() {}
  void DeleteAllCloudData() {}

  static void Describe(engine::TypeBuilder<MainMenuCheatsController>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Roadmoor
