/*
 * Keeps the access point's entries and controls out of sight and hands the caller's choices to the
 * controller. The set-up also hides the entries, by way of the controller's EnableAccessPoint,
 * which comes back to EnableGameCenterAccessPoint here.
 */
#include "platform/GameCenterUtility.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/GameCenterAccessPointController.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {

void GameCenterUtility::EnableGameCenterAccessPoint(bool /*visibleIfAvailable*/, const SceneNodes* entries) {
  EnableSceneNodes(false, entries);
}

void GameCenterUtility::EnableSceneNodes(bool state, const SceneNodes* sceneNodes) {
  if (!sceneNodes) return;
  for (const engine::Ref<engine::Node>& node : *sceneNodes)
    if (engine::Node* live = node.Get()) live->SetActive(state);
}

void GameCenterUtility::SetupGameCenterAccessPointEnvironment(GameCenterAccessPointController* controller,
                                                              engine::CanvasGroup* canvasGroup,
                                                              Roadmoor::SelectableGroup* selectableGroupForAccessPoint,
                                                              Roadmoor::SelectableGroup* otherSelectableGroup,
                                                              bool enableAccessPoint, bool enableAutoToggling) {
  if (canvasGroup) {
    canvasGroup->alpha = 0.0f;
    canvasGroup->blocksRaycasts = false;
    canvasGroup->interactable = false;
  }
  if (selectableGroupForAccessPoint) selectableGroupForAccessPoint->node().SetActive(false);
  if (controller) {
    // This call acts at once, whereas the two flags below are read at the controller's next enable
    // or disable. With both false, a state set here outlasts the menu being switched off and on.
    controller->EnableAccessPoint(enableAccessPoint);
    controller->autoEnable = enableAutoToggling;
    controller->autoDisable = enableAutoToggling;
  }
  if (otherSelectableGroup) otherSelectableGroup->Init(true);
}

}  // namespace Roadmoor
