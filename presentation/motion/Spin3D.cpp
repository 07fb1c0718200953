/*
 * Turns a node steadily: a speed of 50 gives 1 degree in 0.02 s.
 */
#include "presentation/motion/Spin3D.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "presentation/motion/MotionMath.h"

namespace Roadmoor {

void Spin3D::Update() { RotateLocal(node(), dir, speed * engine::Time::deltaTime()); }

}  // namespace Roadmoor
