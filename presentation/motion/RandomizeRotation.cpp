/*
 * Draws one angle and turns the node by it from a cleared rotation, so repeated calls do not add
 * up.
 */
#include "presentation/motion/RandomizeRotation.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "presentation/motion/MotionMath.h"

namespace Roadmoor {

void RandomizeRotation::Randomize() {
  const float angle = engine::Random::Shared().Range(0.0f, 360.0f);
  node().SetRotation(engine::QuaternionIdentity());
  RotateLocal(node(), rotationAxis, angle);
}

}  // namespace Roadmoor
