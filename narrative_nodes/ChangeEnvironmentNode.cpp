/*
 * Hands an environment name to the game manager's environment manager and passes the flow on;
 * ApplyEnvironment is static, so other code can make the switch without a node.
 */
#include "narrative_nodes/ChangeEnvironmentNode.h"

#include "flow/GameManager.h"

namespace Roadmoor {

void ChangeEnvironmentNode::DeclarePorts() {
  environment_ = &AddValueIn<std::string>("Environment");
  out_ = &AddFlowOut("Out", "out");
  AddFlowIn("In", this, &ChangeEnvironmentNode::Invoke);
}

void ChangeEnvironmentNode::Invoke(engine::graph::FlowSignal signal) {
  ApplyEnvironment(environment_->Value());
  out_->Fire(signal);
}

void ChangeEnvironmentNode::ApplyEnvironment(const std::string& name) {
  // Returning here still lets Invoke fire "Out".
  if (name.empty() || !GameManager::IsInstantiated()) return;
  GameManager::Instance()->environmentManager.SetEnvironment(name);
}

}  // namespace Roadmoor
