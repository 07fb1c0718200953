#pragma once
// RandomizeRotation: on request, puts its node at no world rotation and turns it about
// `rotationAxis` (in its own space) by an angle drawn uniformly from [0, 360] degrees. The
// tumbleweeds call it when they start. A zero axis leaves the node unrotated.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Roadmoor {

class RandomizeRotation : public engine::Component {
 public:
  engine::Vector3 rotationAxis{0.0f};

  void Randomize();
};

}  // namespace Roadmoor
