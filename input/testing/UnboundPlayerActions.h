#pragma once
// A player-action catalogue that creates and binds nothing: tests and benches derive from it
// and set only the actions they drive.
#include "input/RoadmoorPlayerActions.h"

namespace Roadmoor::testing {

class UnboundPlayerActions : public RoadmoorPlayerActions {
 protected:
  void CreateActions() override {}
  void AddSkipBindings() override {}
  void AddMouseBindings() override {}
  void AddKeyboardBindings() override {}
  void AddGamepadBindings() override {}
  void AddTouchBindings() override {}
  void AddSiriRemoteBindings() override {}
  void AddXRControllerBindings() override {}
  void FinalizeBindings() override {}
};

}  // namespace Roadmoor::testing
