#pragma once
// ControlAnimationNarrativeNode ("Control Animation"): drives the animateable registered as
// "SceneNode": enables its animator when asked, then, each as its setting says, plays a
// state, sets the speed and sets a bool, float, int and trigger parameter; a missing one
// logs. Then "Out". With playNamedState the node watches the state on layer 0 and fires
// "State Finish" once, when its normalised time passes 1 or a new state starts before the
// watched one finished, and leaves at once; each run starts watching from time 0.
// In VR, the eyelid's bool set to true shows the look-direction arrow on it after 5 s and
// hides it after 9.5 s (routines of the graph's controller).
// Ports: "In", "SceneNode", ["State to play"], ["Target Anim speed"], ["Bool Parameter",
//   "Target value (bool)"], ["Float Parameter", "Target value (float)"], ["Int Parameter",
//   "Target value (int)"], ["TriggerParameter"], "Out", ["State Finish"].
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "interaction/RegisteredAnimateable.h"
#include "narrative/nodes/UpdateNarrativeNode.h"

namespace Roadmoor {

class ControlAnimationNarrativeNode : public UpdateNarrativeNode {
 public:
  static constexpr const char* EYELID_KEY = "EyeLid_Bottom_R";
  static constexpr float SHOW_ARROW_AFTER = 5.0f;
  static constexpr float HIDE_ARROW_AFTER = 9.5f;

  // Set in the editor.
  bool playNamedState = false;
  bool changeAnimatorSpeed = false;
  bool setBoolParameter = false;
  bool setFloatParameter = false;
  bool setIntParameter = false;
  bool setTriggerParameter = false;
  bool alsoEnableIfDisabled = false;

  void Invoke(engine::graph::FlowSignal signal);

 protected:
  void DeclarePorts() override;
  void Enter(engine::graph::FlowSignal signal) override;
  void OnUpdate() override;

 private:
  void FinishState();

  engine::graph::ValueInPort<std::string>* sceneNode_ = nullptr;
  engine::graph::ValueInPort<std::string>* stateToPlay_ = nullptr;
  engine::graph::ValueInPort<float>* animSpeed_ = nullptr;
  engine::graph::ValueInPort<std::string>* boolParameter_ = nullptr;
  engine::graph::ValueInPort<bool>* boolValue_ = nullptr;
  engine::graph::ValueInPort<std::string>* floatParameter_ = nullptr;
  engine::graph::ValueInPort<float>* floatValue_ = nullptr;
  engine::graph::ValueInPort<std::string>* intParameter_ = nullptr;
  engine::graph::ValueInPort<int>* intValue_ = nullptr;
  engine::graph::ValueInPort<std::string>* triggerParameter_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
  engine::graph::FlowOutPort* stateFinish_ = nullptr;

  engine::Ref<RegisteredAnimateable> myRegisteredAnimateable;
  engine::Ref<engine::Animator> myAnimator;
  float rememberedNormalizedTime = 0.0f;
};

}  // namespace Roadmoor
