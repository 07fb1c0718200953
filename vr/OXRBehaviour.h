#pragma once
// OXRBehaviour: the base of VR-aware components. At creation (Awake) it reads the VR flag:
// on, it calls OnAwake; off, it disables itself, so none of its per-frame hooks ever run, and
// calls OnVRDisabled. Derived classes put their VR set-up into OnAwake and their flat-screen
// clean-up into OnVRDisabled.
#include "engine/core/Component.h"

namespace Roadmoor::VR {

class OXRBehaviour : public engine::Component {
 protected:
  virtual void OnAwake() {}
  virtual void OnVRDisabled() {}

  void Awake() final;
};

}  // namespace Roadmoor::VR
