#pragma once
// LightSettings: a light setup kept on a scene node, applied by whoever points to it (a ride
// environment).
#include "engine/core/Component.h"
#include "ride/lighting/LightSetup.h"

namespace Roadmoor {

class LightSettings : public engine::Component {
 public:
  void Apply() const { setup.Apply(); }
  void Revert() const { setup.Revert(); }

  LightSetup setup;
};

}  // namespace Roadmoor
