/*
 * Turns the node's inputs into calls on the UI manager and passes the flow on in the same call.
 * The inputs are read when the signal arrives, so values computed upstream count as they stand
 * then.
 */
#include "narrative/nodes/HintTextNarrativeNode.h"

#include "flow/GameManager.h"
#include "ui/UIManager.h"

namespace Roadmoor {

void HintTextNarrativeNode::DeclarePorts() {
  flowOut = &AddFlowOut("Out");
  AddFlowIn("In", this, &HintTextNarrativeNode::Invoke);
  key = &AddValueIn<std::string>("Key");
  secondaryKey = &AddValueIn<std::string>("Secondary Key");
  action = &AddValueIn<TextAction>(" Text Action");
  animation = &AddValueIn<HintAnimation>("Animation");
  displayTime = &AddValueIn<float>("Display time");
}

void HintTextNarrativeNode::Invoke(engine::graph::FlowSignal signal) {
  GameManager* root = GameManager::IsInstantiated() ? GameManager::Instance() : nullptr;
  // With no game manager or no UI the hint is skipped, but the signal still goes out, so the graph
  // cannot stall here.
  if (UIManager* ui = root ? root->UIManager() : nullptr) {
    const std::string primary = key->Value();
    if (action->Value() == TextAction::HideCurrentHint || primary.empty()) {
      ui->ClearHintText();
    } else {
      // The animation is chosen before the text is displayed.
      ui->ChangeHintTextAnimation(static_cast<int>(animation->Value()));
      const std::string secondary = secondaryKey->Value();
      if (const float seconds = displayTime->Value(); seconds > 0)
        ui->DisplayHintText(primary, secondary, seconds);
      else
        ui->DisplayHintText(primary, secondary);
    }
  }
  flowOut->Fire(signal);
}

}  // namespace Roadmoor
