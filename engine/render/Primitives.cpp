/*
 * Builds a cube node with a mesh filter and a renderer; each call makes a new mesh, so cubes do
 * not share one.
 */
#include "engine/render/Primitives.h"

#include <memory>

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

std::shared_ptr<Mesh> CubeMesh() {
  auto cube = std::make_shared<Mesh>();
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of corner choose the sign of x, y and z: corner 5 gives (0.5, -0.5, 0.5).
    const Vector3 p((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
    cube->vertices.push_back(p);
    cube->normals.push_back(glm::normalize(p));
  }
  return cube;
}

}  // namespace

Node& CreatePrimitive(PrimitiveType /*type*/, Node* parent) {
  Node& node = Node::Create("Cube", parent);
  node.AddComponent<MeshFilter>().sharedMesh = CubeMesh();
  node.AddComponent<MeshRenderer>();
  return node;
}

}  // namespace engine
