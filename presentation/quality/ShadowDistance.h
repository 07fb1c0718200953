#pragma once
// ShadowDistance: sets the engine's shadow distance for its scene, at creation.
#include "engine/core/Component.h"

namespace Roadmoor {

class ShadowDistance : public engine::Component {
 public:
  float shadowDistance = 2000.0f;

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
