#pragma once
// CharacterAnimationNarrativeNode ("Character Animation"): every character rig registered
// under "Character", in registration order, plays the body and face clips named (empty
// names are skipped) and switches the listed idle animations on or off, as its settings
// say; no rig of that name logs. Then "Out", within "In".
// Ports: "In", "Character", "Body Animation Clip", "Face Animation Clip",
//   ["Animations to Activate"], ["Animations to Deactivate"], "Out".
#include <string>
#include <vector>

#include "narrative/nodes/UpdateNarrativeNode.h"

namespace Roadmoor {

class CharacterAnimationNarrativeNode : public UpdateNarrativeNode {
 public:
  // Set in the editor.
  bool activateIdleAnimations = false;
  bool deactivateIdleAnimations = false;

 protected:
  void DeclarePorts() override;
  void Enter(engine::graph::FlowSignal signal) override;
  void OnUpdate() override {}

 private:
  engine::graph::ValueInPort<std::string>* character_ = nullptr;
  engine::graph::ValueInPort<std::string>* bodyClip_ = nullptr;
  engine::graph::ValueInPort<std::string>* faceClip_ = nullptr;
  engine::graph::ValueInPort<std::vector<std::string>>* toActivate_ = nullptr;
  engine::graph::ValueInPort<std::vector<std::string>>* toDeactivate_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor
