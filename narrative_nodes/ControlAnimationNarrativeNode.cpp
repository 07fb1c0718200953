/*
 * Applies the enabled settings to a registered animateable and can then watch its animator until
 * the played state is over. Enter runs Invoke, which does the lookup and the changes, then fires
 * "Out", and enters the base class only when a named state is to be watched. OnUpdate compares the
 * animator's time with rememberedNormalizedTime, and FinishState ends the run with the signal kept
 * in flow. Invoke must come before the arrow and animator steps in Enter, since they use the
 * animateable it finds.
 */
#include "narrative_nodes/ControlAnimationNarrativeNode.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/graph/Graph.h"
#include "engine/graph/GraphController.h"
#include "interaction/SceneObjectRegistry.h"
#include "vr/OXR.h"
#include "vr/VR_LookDirectionFollower.h"

namespace Roadmoor {

namespace {

// The arrow's routines outlive the node's run; they reach the follower only while it lives.
engine::Routine ActivateAfterTime(float seconds, engine::Ref<engine::Node> target) {
  // Both parameters are taken by value and so live in the coroutine's frame across the wait; the
  // target may be gone by the end of it, hence the test.
  co_await engine::WaitSeconds(seconds);
  if (auto* follower = VR_LookDirectionFollower::staticInstance.Get(); follower && target)
    follower->ActivateIndicator(target.Get());
}

engine::Routine DeactivateIndicator(float seconds) {
  // Both waits start together, so the arrow is hidden 9.5 - 5 = 4.5 s after it was shown, whether
  // or not the target still exists.
  co_await engine::WaitSeconds(seconds);
  if (auto* follower = VR_LookDirectionFollower::staticInstance.Get()) follower->DeactivateIndicator();
}

}  // namespace

void ControlAnimationNarrativeNode::DeclarePorts() {
  UpdateNarrativeNode::DeclarePorts();
  sceneNode_ = &AddValueIn<std::string>("SceneNode");
  if (playNamedState) stateToPlay_ = &AddValueIn<std::string>("State to play");
  if (changeAnimatorSpeed) animSpeed_ = &AddValueIn<float>("Target Anim speed");
  // Name and value ports are declared in pairs, so a non-null name port is enough for Invoke to
  // read both.
  if (setBoolParameter) {
    boolParameter_ = &AddValueIn<std::string>("Bool Parameter");
    boolValue_ = &AddValueIn<bool>("Target value (bool)");
  }
  if (setFloatParameter) {
    floatParameter_ = &AddValueIn<std::string>("Float Parameter");
    floatValue_ = &AddValueIn<float>("Target value (float)");
  }
  if (setIntParameter) {
    intParameter_ = &AddValueIn<std::string>("Int Parameter");
    intValue_ = &AddValueIn<int>("Target value (int)");
  }
  if (setTriggerParameter) triggerParameter_ = &AddValueIn<std::string>("TriggerParameter");
  out_ = &AddFlowOut("Out");
  if (playNamedState) stateFinish_ = &AddFlowOut("State Finish");
}

void ControlAnimationNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  flow = signal;
  // Without the reset, 0.9 left from the last run would make a first reading of 0.1 look like a
  // new state.
  rememberedNormalizedTime = 0.0f;
  Invoke(signal);
  const std::string key = sceneNode_->Value();
  if (VR::OXR::enabled && key == EYELID_KEY && boolValue_ && boolValue_->Value() && myRegisteredAnimateable) {
    if (auto* controller = GetGraph() ? GetGraph()->Controller() : nullptr) {
      controller->StartRoutine(ActivateAfterTime(SHOW_ARROW_AFTER, &myRegisteredAnimateable->node()));
      controller->StartRoutine(DeactivateIndicator(HIDE_ARROW_AFTER));
    }
  }
  out_->Fire(signal);
  if (!playNamedState) return;
  myAnimator =
      myRegisteredAnimateable ? myRegisteredAnimateable->myAnimator : engine::Ref<engine::Animator>();
  UpdateNarrativeNode::Enter(signal);
}

void ControlAnimationNarrativeNode::Invoke(engine::graph::FlowSignal /*signal*/) {
  const std::string key = sceneNode_->Value();
  // A failed lookup also clears the previous result, so Enter does not go on with the animateable
  // of an earlier run.
  myRegisteredAnimateable = SceneObjectRegistry::FindAsset<RegisteredAnimateable>(key);
  RegisteredAnimateable* animateable = myRegisteredAnimateable.Get();
  if (!animateable) {
    engine::Log::Error("[ControlAnimation] Asset " + key + " not found!");
    return;
  }
  // Comes first so that the calls below meet an enabled animator.
  if (alsoEnableIfDisabled && animateable->myAnimator && !animateable->myAnimator->enabled())
    animateable->myAnimator->SetEnabled(true);
  if (stateToPlay_) animateable->PlayAnimationState(stateToPlay_->Value());
  if (animSpeed_) animateable->SetAnimatorSpeed(animSpeed_->Value());
  if (boolParameter_) animateable->SetBoolParameter(boolParameter_->Value(), boolValue_->Value());
  if (floatParameter_) animateable->SetFloatParameter(floatParameter_->Value(), floatValue_->Value());
  if (intParameter_) animateable->SetIntParameter(intParameter_->Value(), intValue_->Value());
  if (triggerParameter_) animateable->SetTriggerParameter(triggerParameter_->Value());
}

void ControlAnimationNarrativeNode::OnUpdate() {
  if (!myAnimator) {
    engine::Log::Warning("myAnimator is null, avoided MissingReferenceException.");
    return;
  }
  const float n = myAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // Readings of 0.4, 0.8 and 1.02 end the run at 1.02; exactly 1.0 keeps it going.
  if (n > 1.0f) {
    FinishState();
    return;
  }
  // A time that falls, as from 0.8 to 0.1, is taken as another play having begun, since the
  // watched one would have moved on from 0.8.
  if (n < rememberedNormalizedTime) {
    engine::Log::Info("Started a new Animation State while observed State wasn't finished.");
    FinishState();
    return;
  }
  rememberedNormalizedTime = n;
}

// Leaves first, so a flow that enters the node again from "State Finish" starts a new run.
void ControlAnimationNarrativeNode::FinishState() {
  Leave();
  stateFinish_->Fire(flow);
}

}  // namespace Roadmoor
