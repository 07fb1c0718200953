/*
 * Checks the message and hands the effect's name to the camera manager; "Out" fires in every case,
 * even when the check fails or there is no game manager.
 */
#include "narrative_nodes/EffectControlNode.h"

#include "flow/GameManager.h"
#include "narrative_nodes/NodeValueCheck.h"
#include "presentation/cameras/CameraManager.h"

namespace Roadmoor {

void EffectControlNode::DeclarePorts() {
  controlMessage_ = &AddValueIn<EffectControlValue>("Control Message");
  effectName_ = &AddValueIn<std::string>("Effect Name");
  out_ = &AddFlowOut("Out");
  flowIn = &AddFlowIn("In", this, &EffectControlNode::Invoke);
}

void EffectControlNode::Invoke(engine::graph::FlowSignal flow) {
  const EffectControlValue message = controlMessage_->Value();
  auto* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
  // The else below relies on this check: without it a value such as 2 would count as a stop.
  if (CheckEnumValue(*this, "Control Message", message, EffectControlValue::StopEffect) && cameras) {
    if (message == EffectControlValue::StartEffect) {
      cameras->StartEffect(effectName_->Value());
    } else {
      cameras->StopEffect(effectName_->Value());
    }
  }
  out_->Fire(flow);
}

}  // namespace Roadmoor
