#pragma once
// InPlaymodeDisabler: hides its scene node while the game runs in the editor and shows it as
// it was when the editor returns to its edit state.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "platform/ISceneEditStateCallback.h"

namespace Roadmoor {

class InPlaymodeDisabler : public engine::Component, public Cindervale::ISceneEditStateCallback {
 public:
  void OnExitEditState() override;
  void OnEnterEditState() override;

  bool editModeDefaultActiveState = false;

  static void Describe(engine::TypeBuilder<InPlaymodeDisabler>& t) {
    t.Field("editModeDefaultActiveState", &InPlaymodeDisabler::editModeDefaultActiveState);
  }
};

}  // namespace Roadmoor
