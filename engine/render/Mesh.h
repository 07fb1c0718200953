#pragma once
// Mesh: vertices with their normals and tangents, in the space of the node that shows it
// (a configuration asset in content, shared by every MeshFilter and particle renderer that
// names it, so a change to it is seen by all of them).
//   {"type": "engine.Mesh", "fields": {"vertices": [[0, 0, 0], [0, 1, 0]],
//                                      "normals": [[0, 0, 1], [0, 0, 1]]}}
// A mesh may also be built in code (a procedural mesh), with triangles as vertex indices,
// three per triangle, and texture coordinates, and split into sub-meshes (ranges of the
// triangle list); a mesh without any is one sub-mesh over all its triangles.
// What this stand-in cannot do: bounds, uploading to a GPU.
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/ConfigAsset.h"

namespace engine {

// A range of a mesh's triangle list, its indices counted from baseVertex.
struct SubMeshDescriptor {
  int indexStart = 0;
  int indexCount = 0;
  int baseVertex = 0;
};

class Mesh : public ConfigAsset {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  // xyz the tangent, w its handedness (1 or -1).
  std::vector<Vector4> tangents;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
  std::vector<SubMeshDescriptor> subMeshes;

  [[nodiscard]] int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  // The whole triangle list for a mesh without sub-meshes; an index out of range is empty.
  [[nodiscard]] SubMeshDescriptor GetSubMesh(int index) const {
    if (subMeshes.empty()) return index == 0 ? SubMeshDescriptor{0, static_cast<int>(triangles.size()), 0} : SubMeshDescriptor{};
    if (index < 0 || index >= static_cast<int>(subMeshes.size())) return {};
    return subMeshes[static_cast<std::size_t>(index)];
  }
  [[nodiscard]] int GetIndexCount(int index) const { return GetSubMesh(index).indexCount; }
  [[nodiscard]] int GetIndexStart(int index) const { return GetSubMesh(index).indexStart; }
  [[nodiscard]] int GetBaseVertex(int index) const { return GetSubMesh(index).baseVertex; }
  // Empties the mesh.
  void Clear() {
    vertices.clear();
    normals.clear();
    tangents.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    subMeshes.clear();
  }
};

}  // namespace engine
