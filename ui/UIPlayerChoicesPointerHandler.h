#pragma once
// UIPlayerChoicesPointerHandler: put on every player-choice slot; the pointer entering or
// leaving the slot tells the panel, with the slot's node.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Roadmoor {

class UIPlayerChoicesController;

class UIPlayerChoicesPointerHandler : public engine::Component,
                                      public engine::IPointerEnterHandler,
                                      public engine::IPointerExitHandler {
 public:
  void Init(UIPlayerChoicesController* controller) { playerChoicesController = controller; }
  void OnPointerEnter() override;
  void OnPointerExit() override;

  UIPlayerChoicesController* playerChoicesController = nullptr;
};

}  // namespace Roadmoor
