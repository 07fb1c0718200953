#pragma once
// RegisteredNPCCarController: traffic that drives along one spline on its own follower (on
// the same node). At creation it registers, when a ride root exists, and switches its
// follower off: it stands still until scene logic switches the follower on. As a registered
// pausable it stops on every pause: a follower that was on is switched off, and on again
// when the pause ends.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/splines/SplineFollower.h"
#include "framework/updates/IPausable.h"

namespace Roadmoor {

class RegisteredNPCCarController : public engine::Component, public IPausable {
 public:
  void OnPause() override;
  void OnResume() override;

  engine::Ref<engine::splines::SplineFollower> myController;
  bool wasEnabled = false;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Roadmoor
