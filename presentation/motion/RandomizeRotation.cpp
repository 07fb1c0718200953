#include "presentation/motion/RandomizeRotation.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace Roadmoor {

void RandomizeRotation::Randomize() {
  const float angle = engine::Random::Shared().Range(0.0f, 360.0f);
  node().SetRotation(engine::QuaternionIdentity());
  if (glm::length(rotationAxis) <= 0.0f) return;
  node().SetLocalRotation(node().localRotation() *
                          glm::angleAxis(glm::radians(angle), glm::normalize(rotationAxis)));
}

}  // namespace Roadmoor
