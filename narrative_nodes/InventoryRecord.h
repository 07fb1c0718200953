#pragma once
// The inventory the inventory nodes change: the current ride's progress record; null
// without the player service or a ride.
#include "framework/savegame/PlayerData.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/FindService.h"

namespace Roadmoor {

[[nodiscard]] inline Tarnwick::Persistence::PlayerData* CurrentInventoryRecord() {
  auto* service = Tarnwick::Services::FindService<Tarnwick::Persistence::PlayerService>();
  return service ? service->CurrentPlayerData.get() : nullptr;
}

}  // namespace Roadmoor
