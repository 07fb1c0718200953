#pragma once
// MainScreenController: moves between the main menu's screens on its history. Its buttons'
// wiring to the save game is still to come; Init marks the screen ready.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class MainMenuReferences;
class MainMenuScreen;

class MainScreenController : public engine::Component {
 public:
  void Init() { isInitialized = true; }
  // Pushes the screen on the main-menu history with a fade, entering its selection group
  // when asked. A missing screen changes nothing.
  void PushScreen(MainMenuScreen* screen, bool enterSelectableGroup);
  // The main and replay screens' groups learn the selectables under their screens when they
  // have none yet.
  void InitSelectableGroups();
  // Enters the top screen's selection group again.
  void ReenterSelectableGroup();
  // Where the quality detection's warning is shown (its dialog is still to come).
  void AutoDetectResult();

  engine::Ref<MainMenuReferences> _mainMenuReferences;
  bool isInitialized = false;
};

}  // namespace Roadmoor
