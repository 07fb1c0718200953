/*
 * Fills the save-game service's table of callbacks with captureless lambdas. Each looks up its
 * target when called, so installation needs none of them to exist yet, and a call whose target is
 * missing does nothing.
 */
#include "flow/SaveGameLookups.h"

#include "flow/GameConfig.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "ui/hud/SaveIndicatorController.h"
#include "vr/OXRScreenFader.h"

namespace Roadmoor {

void InstallSaveGameLookups() {
  using Tarnwick::Services::SceneSet;
  // Designated initializers must follow the order in which the fields are declared.
  Tarnwick::Persistence::PlayerService::InstallLookups({
      .sceneSetSerializationName = [](const SceneSet& set) { return set.serializationName; },
      .loadSceneSet =
          [](std::shared_ptr<SceneSet> set) {
            using Tarnwick::Services::ServiceLocator;
            auto* scenes = ServiceLocator::IsInstantiated()
                               ? ServiceLocator::Instance()->GetService<Tarnwick::Services::SceneManagementService>()
                               : nullptr;
            // The set is moved on to the loader; without a scene service it is simply released.
            if (scenes) scenes->BeginLoadSceneSet(std::move(set), true, true);
          },
      .setCurrentRideIndex =
          [](int index) {
            if (GameConfig* config = GameConfig::staticInstance()) config->SetCurrentRideIndex(index);
          },
      .fadeToBlack =
          [](float duration) {
            if (auto* fader = VR::OXRScreenFader::instance.Get()) fader->FadeToColor(duration, engine::Color(0, 0, 0, 1));
          },
      .triggerSaveIndicator =
          [](engine::Component& indicator) {
            // The caller knows only a plain component; one of another type casts to null and is
            // ignored.
            if (auto* icon = dynamic_cast<UI::SaveIndicatorController*>(&indicator)) icon->TriggerIndicator();
          },
  });
}

}  // namespace Roadmoor
