#pragma once
// Button: a selectable the player clicks; onClick runs the calls set in content, then the
// listeners added in code. A pointer click (the event system's, or a caller's) clicks it
// while it is active, enabled and interactable.
#include "engine/data/BoundEvent.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<Button>& t) { t.Base<Selectable>().Field("onClick", &Button::onClick); }

  // Whether the player may press it is interactable(); Click does not ask.
  void Click() { onClick.Invoke(); }
  void OnPointerClick(const PointerEventData& /*eventData*/) override {
    if (isActiveAndEnabled() && IsInteractable()) Click();
  }

  BoundEvent<> onClick;
};

}  // namespace engine
