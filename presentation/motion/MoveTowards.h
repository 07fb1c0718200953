#pragma once
// MoveTowards: while allowMoveTowards is set, each step of the general hub's update list
// moves its node straight towards `target` by at most frame time x speed; without a target
// it logs "Trying to move but no target assigned." and stays. Start sets speed to
// otherPlatformsSpeed and subscribes, once: disabling unsubscribes for good, enabling again
// does not subscribe again.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class UpdateManager;

class MoveTowards : public engine::Component {
 public:
  engine::Ref<engine::Node> target;
  bool allowMoveTowards = false;
  float speed = 1.0f;
  float otherPlatformsSpeed = 2.0f;

  void increaseDrag(float multiplicator) { speed *= multiplicator; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Step();

  engine::Ref<UpdateManager> hub_;
};

}  // namespace Roadmoor
