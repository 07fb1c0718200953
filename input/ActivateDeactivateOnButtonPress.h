#pragma once
// ActivateDeactivateOnButtonPress: keeps a per-frame handler on the UpdateManager, when there
// is one, from its creation to its destruction; the handler and the settings do nothing.
#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace Roadmoor {

class ActivateDeactivateOnButtonPress : public engine::Component {
 public:
  engine::KeyCode activationKey = engine::KeyCode::None;
  bool targetChildren = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnUpdate() {}
};

}  // namespace Roadmoor
