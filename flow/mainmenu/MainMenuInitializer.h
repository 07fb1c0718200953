#pragma once
// MainMenuInitializer: builds the main menu each time its scene set is loaded (after start-up
// and after every ride).
//   creation   looks up the services, lays out the main screen, waits for the loader's
//              onFinished, fades the menu in (after 1 s of real time, then by scaled time) and
//              hides the logos from the second menu of the process on
//   Init       (onFinished) assembles the screen groups, picks the first screen (credits after
//              the last ride, the replay screen after another finished ride, else the main
//              screen), switches input to menu mode and asks for the cursor
//   intro end  re-enters the top screen's group and lets the credits scroll
//   destroyed  withdraws the cursor request and its listeners
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/mainmenu/MainMenuReferences.h"
#include "ui/selection/SelectableGroup.h"

namespace Tarnwick::Services {
class SceneManagementService;
}
namespace Tarnwick::Persistence {
class PlayerService;
}

namespace Roadmoor {

class InputService;

class MainMenuInitializer : public engine::Component {
 public:
  void Init();
  void OnIntroAnimationEnded();
  void OnEnterReplayMenu(Roadmoor::SelectableGroup& group);
  // In VR every ride button fades the replay screen when clicked, once each.
  void SetUpFadeDuringLoadVR();

  engine::Ref<MainMenuReferences> _mainMenuReferences;
  std::vector<engine::Ref<engine::Node>> logoObjects;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  engine::Ref<Tarnwick::Services::SceneManagementService> _sceneManagementService;
  engine::Ref<InputService> _inputService;
  engine::Ref<Tarnwick::Persistence::PlayerService> _playerService;

  // Cleared when the first main menu of the process is made.
  static inline bool firstMenuInit = true;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine FadeIn();
};

}  // namespace Roadmoor
