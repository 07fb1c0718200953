/*
 * Registers an update step while the component is enabled and describes its fields and handlers by
 * name for reflection.
 */
#include "platform/MainMenuCheatsController.h"

#include "framework/updates/Hubs.h"

namespace Roadmoor {

void MainMenuCheatsController::OnEnable() {
  if (MainMenuUpdater::IsInstantiated())
    MainMenuUpdater::Instance()->onUpdate.Add({this, &MainMenuCheatsController::OnUpdate});
}

void MainMenuCheatsController::OnDisable() {
  // Object and method together identify the entry, so this pair must match the one added. The test
  // avoids asking for a hub that is already gone.
  if (MainMenuUpdater::IsInstantiated())
    MainMenuUpdater::Instance()->onUpdate.Remove({this, &MainMenuCheatsController::OnUpdate});
}

void MainMenuCheatsController::Describe(engine::TypeBuilder<MainMenuCheatsController>& t) {
  using C = MainMenuCheatsController;
  // Each handler is listed under its own name; _sceneManagementService is not described.
  t.Field("testRideSceneSet", &C::testRideSceneSet)
      .Field("fontTest", &C::fontTest)
      .Field("SceneNodeToggler", &C::SceneNodeToggler)
      .Field("debugConsoleSetup", &C::debugConsoleSetup)
      .Method("DeleteSaveGame", &C::DeleteSaveGame)
      .Method("ToggleUnlockRides", &C::ToggleUnlockRides)
      .Method("ToggleFontTest", &C::ToggleFontTest)
      .Method("LoadTestRide", &C::LoadTestRide)
      .Method("ToggleDebugConsole", &C::ToggleDebugConsole)
      .Method("ToggleNoCarMovement", &C::ToggleNoCarMovement)
      .Method("DeleteAllCloudData", &C::DeleteAllCloudData);
}

}  // namespace Roadmoor
