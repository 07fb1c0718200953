#include "ride/VegetationShaderHelper.h"

#include "engine/core/Node.h"
#include "engine/render/MeshFilter.h"

namespace Roadmoor {

void VegetationShaderHelper::Awake() {
  const engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
  engine::Mesh* mesh = filter ? filter->sharedMesh.get() : nullptr;
  if (!mesh) return;
  const engine::Vector3 origin = node().position();
  mesh->tangents.resize(mesh->vertices.size());
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    const engine::Vector3 d = mesh->vertices[i] - origin;
    // A vertex at the origin has no direction: its tangent stays zero.
    const float length = glm::length(d);
    mesh->tangents[i] = engine::Vector4(length > 1e-5f ? d / length : engine::Vector3(0.0f), 1.0f);
  }
}

}  // namespace Roadmoor
