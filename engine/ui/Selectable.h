#pragma once
// Selectable: the base of the interface controls that keyboard and gamepad navigation can
// select: its interactable flag, its navigation record and the graphic that shows its state.
// The event system tells it when its node becomes selected and when it stops being; whoever
// selects one may tell it again.
// What this stand-in cannot do: move along the navigation record, canvas groups that block
// interaction, tint or swap the target graphic.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/SelectHandlers.h"

namespace engine {

class Selectable : public Component, public ISelectHandler, public IDeselectHandler {
 public:
  void OnSelect() override { hasSelection_ = true; }
  void OnDeselect() override { hasSelection_ = false; }
  // Selected since it was last told so, and not deselected since.
  [[nodiscard]] bool hasSelection() const { return hasSelection_; }

  // The control's own flag.
  [[nodiscard]] bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Whether the control accepts input now: its own flag, nothing above it blocks it here.
  [[nodiscard]] virtual bool IsInteractable() const { return interactable_; }

  [[nodiscard]] const Navigation& navigation() const { return navigation_; }
  void SetNavigation(const Navigation& value) { navigation_ = value; }

  Ref<Component> targetGraphic;

  static void Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable_, true)
        .Field("navigation", &Selectable::navigation_)
        .Field("targetGraphic", &Selectable::targetGraphic);
  }

 private:
  bool hasSelection_ = false;
  bool interactable_ = true;
  Navigation navigation_;
};

}  // namespace engine
