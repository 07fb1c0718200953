/*
 * Passes sceneSet to the scene service, which is looked up on each call instead of being kept.
 */
#include "platform/TestLoadSceneSet.h"

#include "framework/services/FindService.h"

namespace Roadmoor {

void TestLoadSceneSet::LoadScene() {
  auto* scenes = Tarnwick::Services::FindService<Tarnwick::Services::SceneManagementService>();
  if (!scenes || !sceneSet) return;
  scenes->BeginLoadSceneSet(sceneSet, false, true);
}

}  // namespace Roadmoor
