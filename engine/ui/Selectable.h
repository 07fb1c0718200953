#pragma once
// Selectable: the base of the interface controls that keyboard and gamepad navigation can
// select: its interactable flag, its navigation record and the graphic that shows its state.
// The event system tells it when its node becomes selected and when it stops being; whoever
// selects one may tell it again. Pointer events and selection move it between its states
// (disabled, pressed, selected, highlighted, normal, first match wins); each change reaches
// DoStateTransition, which with the colour-tint transition cross-fades the target graphic to
// the state's colour of the colour block, in real time. Enabling it shows its state at once.
// What this stand-in cannot do: move along the navigation record, canvas groups that block
// interaction, sprite-swap and animation transitions (they show nothing).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/SelectHandlers.h"
#include "engine/ui/UIChanges.h"

namespace engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  void OnSelect() override;
  void OnDeselect() override;
  // Selected since it was last told so, and not deselected since.
  [[nodiscard]] bool hasSelection() const { return hasSelection_; }
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown() override;
  void OnPointerUp() override;

  // The control's own flag.
  [[nodiscard]] bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Whether the control accepts input now: its own flag, nothing above it blocks it here.
  [[nodiscard]] virtual bool IsInteractable() const { return interactable_; }

  [[nodiscard]] const Navigation& navigation() const { return navigation_; }
  void SetNavigation(const Navigation& value) { navigation_ = value; }

  [[nodiscard]] SelectionState currentSelectionState() const;

  Ref<Graphic> targetGraphic;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;

  static void Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable_, true)
        .Field("navigation", &Selectable::navigation_)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("transition", &Selectable::transition, Transition::ColorTint)
        .Field("colors", &Selectable::colors);
  }

 protected:
  void OnEnable() override {
    UIChanges::Mark();
    DoStateTransition(currentSelectionState(), true);
  }
  void OnDisable() override { UIChanges::Mark(); }
  // Shows a state change; the base tints the target graphic (colour-tint transition only,
  // only while the node is active in the hierarchy).
  virtual void DoStateTransition(SelectionState state, bool instant);
  // The colour block's colour for a state, times its multiplier.
  [[nodiscard]] Color TintFor(SelectionState state) const;

 private:
  void EvaluateAndTransition();

  bool hasSelection_ = false;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool interactable_ = true;
  Navigation navigation_;
};

}  // namespace engine
