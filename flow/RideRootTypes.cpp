#include "flow/RideRootTypes.h"

#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "flow/SaveGameLookups.h"
#include "flow/scenes/SceneSet.h"
#include "framework/savegame/PlayerService.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

void RegisterRideRootTypes() {
  engine::RegisterEnum<PauseManager::AutoPauseMode>(
      "Roadmoor.PauseManager.AutoPauseMode", {{"None", PauseManager::AutoPauseMode::None},
                                              {"FreezeGame", PauseManager::AutoPauseMode::FreezeGame},
                                              {"OpenPauseMenu", PauseManager::AutoPauseMode::OpenPauseMenu}});
  // Parts of the ride root that no other folder names for content yet.
  engine::Reflect<AssetRegistrationAccess>("Roadmoor.AssetRegistrationAccess");
  engine::Reflect<UpdateManager>("Roadmoor.UpdateManager");
  engine::Reflect<NarrativeSystemUpdater>("Roadmoor.NarrativeSystemUpdater");
  engine::Reflect<RideAutoQuit>("Roadmoor.RideAutoQuit");
  engine::Reflect<PauseManager>("Roadmoor.PauseManager");
  engine::Reflect<GameManager>("Roadmoor.GameManager");
  engine::Reflect<RideConfig>("RideConfig");
  engine::Reflect<GameConfig>("GameConfig");
  // The save-game service as the boot scene holds it: its persisters and the rides' sets, in
  // the order of the game configuration's rides.
  using Tarnwick::Persistence::PlayerService;
  engine::Reflect<PlayerService>("Tarnwick.Persistence.PlayerService")
      .Field("stdPersister", &PlayerService::stdPersister)
      .Field("cloudPersister", &PlayerService::cloudPersister)
      .Field("_rides", &PlayerService::_rides);
  // The save-game service reaches the scene service, the game configuration, the headset's
  // fade and the saving icon through these.
  InstallSaveGameLookups();
}

}  // namespace Roadmoor
