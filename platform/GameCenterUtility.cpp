#include "platform/GameCenterUtility.h"

#include "engine/ui/CanvasGroup.h"
#include "platform/GameCenterAccessPointController.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {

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
  if (selectableGroupForAccessPoint) selectableGroupForAccessPoint->SetEnabled(false);
  if (controller) {
    controller->accessPointEnabled = enableAccessPoint;
    controller->autoToggling = enableAutoToggling;
  }
  if (otherSelectableGroup) otherSelectableGroup->Init(true);
}

}  // namespace Roadmoor
