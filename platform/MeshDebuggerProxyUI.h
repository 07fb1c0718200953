#pragma once
// MeshDebuggerProxyUI: a mesh effect that keeps a snapshot of its graphic's mesh for the
// developer to look at. Enabled without a snapshot, it makes one, hidden from the hierarchy and
// never saved, named "<node name> (Snapshot)"; each build of the graphic's mesh is copied into
// it and callback runs; destroyed, it destroys the snapshot at once.
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/render/Mesh.h"
#include "engine/ui/BaseMeshEffect.h"

namespace Roadmoor {

class MeshDebuggerProxyUI : public engine::BaseMeshEffect {
 public:
  std::shared_ptr<engine::Mesh> mesh;
  engine::Delegate<void()> callback;

  void ModifyMesh(engine::Mesh& built) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace Roadmoor
