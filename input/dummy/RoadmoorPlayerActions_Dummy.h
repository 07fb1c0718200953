#pragma once
// RoadmoorPlayerActions_Dummy: the catalogue of a build without input libraries. The cheat
// actions answer to keys of the engine's own keyboard query, every other action is dead;
// all start disabled, so a key counts only once its group has been enabled. It registers
// nothing with any device layer.
#include <memory>

#include "input/RoadmoorPlayerActions.h"
#include "input/dummy/PlayerActionSet_Dummy.h"

namespace Roadmoor {

class RoadmoorPlayerActions_Dummy : public RoadmoorPlayerActions {
 public:
  RoadmoorPlayerActions_Dummy() { masterActionSet = std::make_shared<PlayerActionSet_Dummy>(); }

 protected:
  void CreateActions() override;
  void AddSkipBindings() override {}
  void AddMouseBindings() override {}
  void AddKeyboardBindings() override {}
  void AddGamepadBindings() override {}
  void AddTouchBindings() override {}
  void AddSiriRemoteBindings() override {}
  void AddXRControllerBindings() override {}
  void FinalizeBindings() override {}
};

}  // namespace Roadmoor
