#include "flow/RideRootTypes.h"

#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "flow/SaveGameLookups.h"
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
  // The save-game service reaches the scene service, the game configuration, the headset's
  // fade and the saving icon through these.
  InstallSaveGameLookups();
}

}  // namespace Roadmoor
