#pragma once
// RoadTeleporter: OnTeleport (wired in the editor) logs that it was called and puts
// teleportTarget (its own node when unset) at the player car body's position, turned by
// the body's Euler angles (-x, y + 180, z). Without a player car body it only logs.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class RoadTeleporter : public engine::Component {
 public:
  void OnTeleport();

  static void Describe(engine::TypeBuilder<RoadTeleporter>& t) {
    t.Field("teleportTarget", &RoadTeleporter::teleportTarget).Method("OnTeleport", &RoadTeleporter::OnTeleport);
  }

  engine::Ref<engine::Node> teleportTarget;
};

}  // namespace Roadmoor
