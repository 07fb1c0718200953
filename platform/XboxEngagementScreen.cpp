/*
 * Polls for a key press and then requests the main menu scenes. firstMenuInit is set before the
 * request, and also when no scene service is found.
 */
#include "platform/XboxEngagementScreen.h"

#include "engine/input/Input.h"
#include "flow/mainmenu/MainMenuInitializer.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/services/FindService.h"

namespace Roadmoor {

void XboxEngagementScreen::Update() {
  if (!engine::Input::anyKeyDown()) return;
  MainMenuInitializer::firstMenuInit = true;
  if (auto* scenes = Tarnwick::Services::FindService<Tarnwick::Services::SceneManagementService>())
    scenes->BeginLoadSceneSet(mainmenuSceneSet, true, true);
}

}  // namespace Roadmoor
