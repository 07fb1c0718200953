#pragma once
// Mesh: vertices with their normals and tangents, in the space of the node that shows it
// (a configuration asset in content, shared by every MeshFilter and particle renderer that
// names it, so a change to it is seen by all of them).
//   {"type": "engine.Mesh", "fields": {"vertices": [[0, 0, 0], [0, 1, 0]],
//                                      "normals": [[0, 0, 1], [0, 0, 1]]}}
// A mesh may also be built in code (a procedural mesh), with triangles as vertex indices,
// three per triangle, and texture coordinates.
// What this stand-in cannot do: sub-meshes, bounds, uploading to a GPU.
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/ConfigAsset.h"

namespace engine {

class Mesh : public ConfigAsset {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  // xyz the tangent, w its handedness (1 or -1).
  std::vector<Vector4> tangents;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
};

}  // namespace engine
