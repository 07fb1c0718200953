#pragma once
// MeshFilter: the mesh its node's MeshRenderer shows, as a shared asset.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
