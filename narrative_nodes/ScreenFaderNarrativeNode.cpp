/*
 * Starts a fade on one of two targets and, if asked, counts the fade time down before letting the
 * flow go on. Invoke picks the target, starts the fade and either fires at once or subscribes
 * OnUpdate to the narrative update hub. The countdown is the node's own and is not told by the
 * target when the fade is done. StopWaiting is the one way out of the subscription, shared by the
 * restart, the normal end and the destructor.
 */
#include "narrative_nodes/ScreenFaderNarrativeNode.h"

#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "framework/updates/Hubs.h"
#include "narrative_nodes/NodeValueCheck.h"
#include "ui/UIManager.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

// The hub holds an action bound to this object, so the subscription must end before the object
// does.
ScreenFaderNarrativeNode::~ScreenFaderNarrativeNode() { StopWaiting(); }

void ScreenFaderNarrativeNode::DeclarePorts() {
  fadeToClear_ = &AddValueIn<bool>("Fade to clear");
  fadeTime_ = &AddValueIn<float>("Fade Time in seconds");
  fadeColor_ = &AddValueIn<engine::Color>("Fade Color");
  waitForCompletion_ = &AddValueIn<bool>("Wait for Completion");
  useBlackBackgroundBox_ = &AddValueIn<bool>("Use Black Background Box");
  out_ = &AddFlowOut("Out");
  AddFlowIn("In", this, &ScreenFaderNarrativeNode::Invoke);
}

void ScreenFaderNarrativeNode::Invoke(engine::graph::FlowSignal signal) {
  const float fadeTime = fadeTime_->Value();
  // A time that is not finite could keep the countdown from ever ending, so the flow passes on
  // without a fade or a wait.
  if (!CheckFiniteValue(*this, "Fade Time in seconds", fadeTime)) {
    out_->Fire(signal);
    return;
  }
  const engine::Color colour = fadeColor_->Value();
  // With the box chosen in VR, a missing rig or box means no fade at all: the scene fade is not
  // used in its place, yet the wait below still applies.
  if (VR::OXR::enabled && useBlackBackgroundBox_->Value()) {
    auto* rig = VR::OXR_Rig::staticRig.Get();
    if (auto* box = rig ? rig->blackBackgroundBox.Get() : nullptr) {
      if (fadeToClear_->Value()) {
        box->Hide(fadeTime);
      } else {
        box->Show(colour, fadeTime);
      }
    }
  } else if (auto* ui = GameManager::IsInstantiated() ? GameManager::Instance()->UIManager() : nullptr) {
    // The scene fading in is the cover going away, hence "in" for clear and "out" for colour.
    if (fadeToClear_->Value()) {
      ui->FadeInScene(fadeTime, colour);
    } else {
      ui->FadeOutScene(fadeTime, colour);
    }
  }
  if (!waitForCompletion_->Value()) {
    out_->Fire(signal);
    return;
  }
  flow = signal;
  timer = fadeTime;
  // Entering again during a wait restarts it: the old subscription goes first so that OnUpdate
  // does not run twice a frame, and the earlier signal is replaced and never fires.
  StopWaiting();
  if (auto* hub = NarrativeSystemUpdater::Instance()) {  // logs when the ride scene has none
    hub->StartUpdating(UpdateAction(this, &ScreenFaderNarrativeNode::OnUpdate));
    waiting_ = true;
    SetStatus(engine::graph::NodeStatus::Running);
  }
}

void ScreenFaderNarrativeNode::OnUpdate() {
  // Example: a fade of 0.5 s with frames of 0.2 s leaves 0.3, 0.1 and then -0.1, so "Out" fires on
  // the third frame.
  timer -= engine::Time::deltaTime();
  if (timer > 0) return;
  // Unsubscribes before firing, as the flow may come straight back to "In" and start a new wait
  // that must not be cancelled.
  StopWaiting();
  SetStatus(engine::graph::NodeStatus::Resting);
  out_->Fire(flow);
}

void ScreenFaderNarrativeNode::StopWaiting() {
  // The hub may be gone before the node, for instance when a scene is torn down; asking first
  // avoids the log that Instance() writes when there is none.
  if (waiting_ && NarrativeSystemUpdater::IsInstantiated())
    NarrativeSystemUpdater::Instance()->StopUpdating(UpdateAction(this, &ScreenFaderNarrativeNode::OnUpdate));
  waiting_ = false;
}

}  // namespace Roadmoor
