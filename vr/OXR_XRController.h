#pragma once
// OXR_XRController: the toolkit's action-based controller, updated late in the frame so that
// it reads the poses the rig has settled on.
#include "engine/xr/interaction/ActionBasedController.h"

namespace Roadmoor::VR {

class OXR_XRController : public engine::xr::interaction::ActionBasedController {
 protected:
  void Update() override {}
  void LateUpdate() override { UpdateController(UpdatePhase::LateUpdate); }
};

}  // namespace Roadmoor::VR
