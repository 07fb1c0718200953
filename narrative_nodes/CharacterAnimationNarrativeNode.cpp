/*
 * Looks up the character rigs by name and starts their clips in one pass, with the flow leaving in
 * the same call. DeclarePorts decides which idle lists exist, and Enter reads that choice back
 * from the port pointers instead of the settings.
 */
#include "narrative_nodes/CharacterAnimationNarrativeNode.h"

#include "engine/core/Log.h"
#include "interaction/SceneObjectRegistry.h"
#include "presentation/animation/RegisteredCharacterAnimationController.h"

namespace Roadmoor {

void CharacterAnimationNarrativeNode::DeclarePorts() {
  UpdateNarrativeNode::DeclarePorts();
  character_ = &AddValueIn<std::string>("Character");
  bodyClip_ = &AddValueIn<std::string>("Body Animation Clip");
  faceClip_ = &AddValueIn<std::string>("Face Animation Clip");
  // Without the setting the pointer stays null, which tells Enter to skip this step.
  if (activateIdleAnimations) toActivate_ = &AddValueIn<std::vector<std::string>>("Animations to Activate");
  if (deactivateIdleAnimations)
    toDeactivate_ = &AddValueIn<std::vector<std::string>>("Animations to Deactivate");
  out_ = &AddFlowOut("Out");
}

// Finishes within its entry: the rigs play on their own.
void CharacterAnimationNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  const std::string name = character_->Value();
  const auto rigs = SceneObjectRegistry::FindAssets<RegisteredCharacterAnimationController>(name);
  // A null result and an empty list both log, and the flow still goes on.
  if (!rigs || rigs->empty()) engine::Log::Error("Failed to get Character Rig '" + name + "'");
  if (rigs) {
    const std::string body = bodyClip_->Value();
    const std::string face = faceClip_->Value();
    for (const auto& rig : *rigs) {
      if (!rig) continue;
      if (!body.empty()) rig->PlayBodyAnimation(body, false);
      if (!face.empty()) rig->PlayFacialAnimation(face, false);
      if (toActivate_) rig->SetBodyIdleAnimationSetActive(toActivate_->Value(), true);
      // Runs after the activation, so a name in both lists is sent true first and false last.
      if (toDeactivate_) rig->SetBodyIdleAnimationSetActive(toDeactivate_->Value(), false);
    }
  }
  out_->Fire(signal);
}

}  // namespace Roadmoor
