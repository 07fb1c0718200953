/*
 * Copies a graphic's geometry, on each build, into a separate mesh that can be looked at apart
 * from it.
 */
#include "platform/MeshDebuggerProxyUI.h"

#include "engine/core/HideFlags.h"
#include "engine/core/Node.h"

namespace Roadmoor {

void MeshDebuggerProxyUI::OnEnable() {
  // Disabling leaves the snapshot alone, so enabling again reuses the same mesh and pointers to it
  // stay good.
  if (mesh) return;
  mesh = std::make_shared<engine::Mesh>();
  mesh->hideFlags = engine::HideFlags::HideAndDontSave;
  mesh->SetName(node().name() + " (Snapshot)");
}

void MeshDebuggerProxyUI::ModifyMesh(engine::Mesh& built) {
  if (!mesh) return;
  mesh->vertices = built.vertices;
  mesh->normals = built.normals;
  mesh->tangents = built.tangents;
  mesh->uv = built.uv;
  mesh->colors = built.colors;
  mesh->triangles = built.triangles;
  mesh->subMeshes = built.subMeshes;
  if (callback) callback();
}

void MeshDebuggerProxyUI::OnDestroy() {
  if (!mesh) return;
  engine::Object::Destroy(mesh.get());
  mesh.reset();
}

}  // namespace Roadmoor
