#pragma once
// FollowTransform: a flock's leader node trailing `targetTrans` (the crows, the fireflies),
// stepping on the general hub's update list while enabled, unless `deactivated`:
//   goal  the target's position + offSet in its right, up and forward axes; v = own - goal
//   farther than hardMaxDistance from the goal it is first put at that distance on its own
//   side; closer than minDistance nothing more happens this step
//   it moves by spherical interpolation (about the world origin) towards the goal by the
//   fraction clamp(|v| / maxDistance, minFollowPerSec, maxFollowPerSec) x frame time
//   with followRotation its forward and up axes turn towards the target's by rotMaxFollow.y
//   and rotMaxFollow.x per step; with rotateChildrenToVelo each child's forward turns
//   towards v by childRotPerSec / 100 x frame time
// At Start it takes its direct children and their animators; with controllers listed each
// animator gets a random one and plays "Flying 0" to "Flying 3" at random (a child without
// an animator is skipped).
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class UpdateManager;

class FollowTransform : public engine::Component {
 public:
  engine::Ref<engine::Node> targetTrans;
  engine::Vector3 offSet{0.0f};
  float minFollowPerSec = 0.0f;
  float maxFollowPerSec = 0.0f;
  float minDistance = 0.0f;
  float maxDistance = 0.0f;
  float hardMaxDistance = 0.0f;
  bool followRotation = false;
  engine::Vector2 rotMaxFollow{0.0f};
  bool rotateChildrenToVelo = false;
  float childRotPerSec = 0.0f;
  std::vector<engine::AnimatorControllerPtr> animControllerList;

  // Run time.
  std::vector<engine::Ref<engine::Node>> childList;
  std::vector<engine::Ref<engine::Animator>> childAnims;
  engine::Ref<engine::Node> myTrans;
  bool deactivated = false;

  // Keeps where it is now relative to the target as offSet (in the target's local space).
  void RecalcOffset();
  // Puts the node at offSet in the target's local space.
  void SetToOffset();

 protected:
  void Awake() override { myTrans = &node(); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step();

  engine::Ref<UpdateManager> hub_;
};

}  // namespace Roadmoor
