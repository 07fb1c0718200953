#pragma once
// RegisteredActivateable: something the narrative switches on and off by name. Right after
// registration (RegisteredAssetBase) it may switch its target off (deactivateAfterRegistration)
// and then remembers the target's active flag as its default; a checkpoint stores only
// activateables whose target differs from that default.
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredActivateable : public RegisteredAssetBase<RegisteredActivateable> {
 public:
  // Set in the editor.
  bool deactivateAfterRegistration = false;
  engine::Ref<engine::Node> activationTarget;  // empty: its own node
  engine::BoundEvent<> onActivate;
  engine::BoundEvent<> onDeactivate;

  // Run time.
  bool defaultActiveState = false;
  bool currentState = true;

  [[nodiscard]] engine::Node& target() const;
  // Sets the target's node active or inactive, records the state, then fires onActivate
  // (true) or onDeactivate (false).
  void SetActiveState(bool targetState);
  void ToggleActiveState();
  // The target's own active flag differs from the one it had right after registration.
  [[nodiscard]] bool requiresSerialization() const;
  void OnAfterRegistrationFinished() { OnRegister(); }
  [[nodiscard]] bool isDeactivateAfterRegistrationSet() const { return deactivateAfterRegistration; }

  void OnRegister() override;
};

}  // namespace Roadmoor
