#pragma once
// OXRRayInteractor: a ray interactor of the XR interaction toolkit that keeps only its
// nearest valid target, so one ray never hovers or selects two pieces at once.
#include "engine/xr/interaction/XRRayInteractor.h"

namespace Roadmoor::VR {

class OXRRayInteractor : public engine::xr::XRRayInteractor {
 public:
  void GetValidTargets(std::vector<engine::xr::XRBaseInteractable*>& targets) override {
    XRRayInteractor::GetValidTargets(targets);
    if (targets.size() > 1) targets.resize(1);
  }
};

}  // namespace Roadmoor::VR
