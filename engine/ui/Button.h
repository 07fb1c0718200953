#pragma once
// Button: a selectable the player clicks; onClick runs the calls set in content, then the
// listeners added in code.
// What this stand-in cannot do: pointer hits (callers click it).
#include "engine/data/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  static void Describe(TypeBuilder<Button>& t) { t.Base<Selectable>().Field("onClick", &Button::onClick); }

  // Whether the player may press it is interactable(); Click does not ask.
  void Click() { onClick.Invoke(); }

  BoundEvent<> onClick;
};

}  // namespace engine
