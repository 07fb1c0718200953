#pragma once
// ReplayRideLock: the lock of one ride button of the replay screen. Each frame the ride is
// locked while the save game has unlocked fewer rides than rideNum; on the first frame and on
// every change only, it raises onLock or onUnlock and tints targetImage (lockedColor or white).
#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "engine/ui/Image.h"

namespace Tarnwick::Persistence {
class PlayerService;
}

namespace Roadmoor {

class ReplayRideLock : public engine::Component {
 public:
  int rideNum = 1;
  engine::Ref<engine::Image> targetImage;
  engine::Color lockedColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::BoundEvent<> onLock, onUnlock;

  engine::Ref<Tarnwick::Persistence::PlayerService> _playerService;
  bool isLocked = true;
  bool isInited = false;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Roadmoor
