/*
 * Runs the common setup in both presentations, then in VR passes the marker objects to the scene's
 * controllers. The button operations use the same references and do nothing when their controller
 * is absent.
 */
#include "vr/OXR_Setup_GameScene.h"

#include "vr/OXR.h"

namespace Roadmoor::VR {

void OXR_Setup_GameScene::FindReferences() {
  OXR_SceneSetup::FindReferences();
  if (!OXR::enabled) return;
  if (UIManager* manager = uiManager_.reference()) manager->OXR_markerContainer = interactionMarkerContainer;
  if (UI::UIInteractableController* controller = interactableController_.reference())
    controller->XRmarkerTemplate = xrMarkerTemplate;
  // Looked up during setup for SkipNode and FastForward, which read it later.
  cheatsController_.Find();
}

void OXR_Setup_GameScene::OpenPauseMenu() {
  if (UIManager* manager = uiManager_.reference()) manager->OpenPauseMenu();
}

void OXR_Setup_GameScene::SkipNode() {
  if (GameplayCheatsController* cheats = cheatsController_.reference()) cheats->StartSkipNextNode();
}

void OXR_Setup_GameScene::FastForward() {
  if (GameplayCheatsController* cheats = cheatsController_.reference())
    cheats->StartFastForwardNarrativeGraph();
}

}  // namespace Roadmoor::VR
