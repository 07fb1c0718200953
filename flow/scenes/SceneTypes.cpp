/*
 * Ties four scene classes to the dotted text names under which the engine's reflection knows them;
 * each name is a string of its own, so renaming a class leaves it unchanged.
 */
#include "flow/scenes/SceneTypes.h"

#include "engine/data/Reflection.h"
#include "flow/scenes/SceneManagementService.h"
#include "flow/scenes/SceneReference.h"
#include "flow/scenes/SceneSet.h"
#include "flow/scenes/WaitBeforeSceneActivation.h"

namespace Tarnwick::Services {

void RegisterSceneTypes() {
  engine::Reflect<SceneReference>("Tarnwick.Services.SceneReference");
  engine::Reflect<SceneSet>("Tarnwick.Services.SceneSet");
  engine::Reflect<SceneManagementService>("Tarnwick.Services.SceneManagementService");
  engine::Reflect<WaitBeforeSceneActivation>("Tarnwick.Services.WaitBeforeSceneActivation");
}

}  // namespace Tarnwick::Services
