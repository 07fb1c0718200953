#pragma once
// RandomScaleRotate: an authoring aid's settings for scattering objects with random scales
// and turns; nothing in the running game reads them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Roadmoor {

class RandomScaleRotate : public engine::Component {
 public:
  engine::Vector3 minScaleFactor{1.0f};
  engine::Vector3 maxScaleFactor{1.0f};
  engine::Vector3 rotationAxis{0.0f};
  bool absoluteOverwrite = false;
  bool targetChildrenInstead = true;
  bool uniform = false;
};

}  // namespace Roadmoor
