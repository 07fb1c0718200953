#pragma once
// Button: a selectable the player clicks; onClick runs the calls set in content, then the
// listeners added in code.
// What this stand-in cannot do: pointer hits, pressed or highlighted states.
#include "engine/data/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  static void Describe(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable, true).Field("onClick", &Button::onClick);
  }

  void Click() { onClick.Invoke(); }

  // Whether the player may press it; the game reads it, Click does not.
  bool interactable = true;
  BoundEvent<> onClick;
};

}  // namespace engine
