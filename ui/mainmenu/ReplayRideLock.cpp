/*
 * Polls the unlocked ride count and turns changes of the lock state into events and a tint;
 * without a player service it does nothing.
 */
#include "ui/mainmenu/ReplayRideLock.h"

#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"

namespace Roadmoor {

void ReplayRideLock::Awake() {
  using Tarnwick::Services::ServiceLocator;
  if (ServiceLocator::IsInstantiated())
    _playerService = ServiceLocator::Instance()->GetService<Tarnwick::Persistence::PlayerService>();
}

void ReplayRideLock::Update() {
  const auto* player = _playerService.Get();
  if (!player) return;
  const bool locked = player->UnlockedRides() < rideNum;
  // isLocked starts as true, so without isInited a ride locked from the start would never raise
  // onLock or get its tint.
  if (isInited && locked == isLocked) return;
  isInited = true;
  isLocked = locked;
  if (locked) {
    onLock.Invoke();
  } else {
    onUnlock.Invoke();
  }
  if (auto* image = targetImage.Get()) image->color = locked ? lockedColor : engine::Color{1, 1, 1, 1};
}

}  // namespace Roadmoor
