#pragma once
// ChangeByDistance: switches objects on while the reference point is within `distance` of
// its node and off beyond. The reference point is the LOD group's local reference point when
// one is set, else the main registered camera's position, else the origin. Objects keep
// their scene state until the first change.
// Missing entries in targetSceneNodes are skipped, with one error naming the node at its
// first frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/LODGroup.h"

namespace Roadmoor {

class ChangeByDistance : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ChangeByDistance>& t);

  float distance = 10.0f;
  std::vector<engine::Ref<engine::Node>> targetSceneNodes;
  engine::Ref<engine::LODGroup> lod;

  // Run time.
  engine::Ref<engine::Node> trans;
  bool visible = false;
  float distanceSqr = 0.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  [[nodiscard]] engine::Vector3 ReferencePoint() const;
};

}  // namespace Roadmoor
