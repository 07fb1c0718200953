#pragma once
// LightSetupData: a numbered list of light setups; one may be applied when the node is made.
#include <vector>

#include "engine/core/Component.h"
#include "ride/lighting/LightSetup.h"

namespace Roadmoor {

class LightSetupData : public engine::Component {
 public:
  // An index outside the list applies nothing. The setup applied before is not reverted.
  void ApplySetup(int num) const {
    if (num >= 0 && num < static_cast<int>(setups.size())) setups[num].Apply();
  }

  std::vector<LightSetup> setups;
  int setupAppliedAtCreation = -1;  // -1: none

 protected:
  void Awake() override { ApplySetup(setupAppliedAtCreation); }
};

}  // namespace Roadmoor
