#pragma once
// MainMenuScreen: a screen of the main menu, with the selection group navigation enters on
// it (at creation, when unset, the one on the same node) and its optional back button.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/screenflow/CanvasScreen.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {

class MainMenuScreen : public Cindervale::ScreenFlow::CanvasScreen {
 public:
  [[nodiscard]] Roadmoor::SelectableGroup* SelectableGroup() const { return _selectableGroup.Get(); }

  engine::Ref<Roadmoor::SelectableGroup> _selectableGroup;
  engine::Ref<engine::Button> backButton;

 protected:
  void Awake() override {
    if (!_selectableGroup) _selectableGroup = GetComponent<Roadmoor::SelectableGroup>();
    CanvasScreen::Awake();
  }
};

}  // namespace Roadmoor
