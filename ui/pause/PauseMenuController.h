#pragma once
// PauseMenuController: the ride's pause menu, an overlay menu the UIManager opens on the
// pause button or on a loss of focus. Its entries, dialogs and graph events come with the
// menus; until then Init, the hook the UIManager runs once, does nothing.
#include "ui/MenuOverlayBase.h"

namespace Roadmoor {

class PauseMenuController : public MenuOverlayBase {
 public:
  void Init() override {}
};

}  // namespace Roadmoor
