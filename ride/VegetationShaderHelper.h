#pragma once
// VegetationShaderHelper: prepares a vegetation mesh for its shader at creation (Awake):
// every tangent becomes the direction from the object's world position to its vertex, with
// handedness 1; normals stay. The mesh is the node's shared mesh, so every object showing it
// sees the change.
#include "engine/core/Component.h"

namespace Roadmoor {

class VegetationShaderHelper : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace Roadmoor
