#pragma once
// Spin3D: turns its node about `dir` (in the node's own space) by `speed` degrees per second
// of scaled frame time, in the engine's Update. A zero axis turns nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Roadmoor {

class Spin3D : public engine::Component {
 public:
  engine::Vector3 dir{0, 1, 0};
  float speed = 50.0f;

 protected:
  void Update() override;
};

}  // namespace Roadmoor
