/*
 * Resolves an effect name from an enum or a text and has the camera manager start or stop it; the
 * flow goes on whatever the outcome.
 */
#include "narrative_nodes/CameraEffectNarrativeNode.h"

#include <array>

#include "flow/GameManager.h"
#include "narrative_nodes/NodeValueCheck.h"
#include "presentation/cameras/CameraManager.h"

namespace Roadmoor {

void CameraEffectNarrativeNode::DeclarePorts() {
  activate_ = &AddValueIn<bool>("Activate");
  effect_ = &AddValueIn<Effect>("Effect");
  customName_ = &AddValueIn<std::string>("Custom Name");
  out_ = &AddFlowOut("Out");
  // The base's DeclarePorts is left out because it would bind "In" to Enter, which starts the
  // ticks.
  flowIn = &AddFlowIn("In", this, &CameraEffectNarrativeNode::Invoke);
}

void CameraEffectNarrativeNode::Invoke(engine::graph::FlowSignal flow) {
  // Indexed by the enum's value, so the order must match Effect and UseCustomName, which has no
  // entry, must be handled before the look-up.
  static constexpr std::array<const char*, 3> NAMES{"None", "Drunk", "FadeBlackSphere"};
  const Effect effect = effect_->Value();
  auto* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
  if (CheckEnumValue(*this, "Effect", effect, Effect::UseCustomName) && cameras) {
    const std::string name =
        effect == Effect::UseCustomName ? customName_->Value() : NAMES[static_cast<std::size_t>(effect)];
    if (!name.empty()) {
      if (activate_->Value()) {
        cameras->StartEffect(name);
      } else {
        cameras->StopEffect(name);
      }
    }
  }
  out_->Fire(flow);
}

}  // namespace Roadmoor
