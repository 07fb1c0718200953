#pragma once
// UIInteractableMarkerControllerHighlight: on a marker, a pointer entering or leaving it
// starts or ends the highlight of the marker's object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "interaction/RegisteredInteractable.h"
#include "ui/hud/UIInteractableMarkerController.h"

namespace Roadmoor::UI {

class UIInteractableMarkerControllerHighlight : public engine::Component,
                                                public engine::IPointerEnterHandler,
                                                public engine::IPointerExitHandler {
 public:
  engine::Ref<UIInteractableMarkerController> markerController;

  void OnPointerEnter() override {
    if (RegisteredInteractable* interactable = Interactable()) interactable->StartHighlight();
  }
  void OnPointerExit() override {
    if (RegisteredInteractable* interactable = Interactable()) interactable->EndHighlight();
  }

 private:
  [[nodiscard]] RegisteredInteractable* Interactable() const {
    return markerController ? markerController->interactable() : nullptr;
  }
};

}  // namespace Roadmoor::UI
