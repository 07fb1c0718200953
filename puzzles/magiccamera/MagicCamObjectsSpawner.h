#pragma once
// MagicCamObjectsSpawner: the camera assembly's spawner of movable objects, as any other.
#include "interaction/movement/MovableObjectsSpawner.h"

namespace Roadmoor {

class MagicCamObjectsSpawner : public MovableObjectsSpawner {};

}  // namespace Roadmoor
