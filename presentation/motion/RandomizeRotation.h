#pragma once
// RandomizeRotation: on request, gives its node a random turn about rotationAxis.
//   Randomize   world rotation none, then a turn of a uniform 0 to 360 degrees about the
//               axis in its own space (a zero axis leaves it unturned)
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Roadmoor {

class RandomizeRotation : public engine::Component {
 public:
  engine::Vector3 rotationAxis{0.0f, 1.0f, 0.0f};

  void Randomize();
};

}  // namespace Roadmoor
