#include "ui/UITypes.h"

#include "engine/data/Reflection.h"
#include "ui/UIManager.h"

namespace Roadmoor::UI {

void RegisterUITypes() {
  engine::Reflect<UIManager>("Roadmoor.UI.UIManager")
      .Field("playerChoicesController", &UIManager::playerChoicesController)
      .Field("interactableController", &UIManager::interactableController);
  engine::Reflect<UIPlayerChoicesController>("Roadmoor.UI.UIPlayerChoicesController")
      .Field("canvas", &UIPlayerChoicesController::canvas);
  engine::Reflect<UIInteractableController>("Roadmoor.UI.UIInteractableController");
}

}  // namespace Roadmoor::UI
