#pragma once
// Button: a selectable the player clicks; onClick runs the calls set in content, then the
// listeners added in code.
// What this stand-in cannot do: pointer hits, pressed or highlighted states.
#include "engine/data/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  static void Describe(TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick); }

  void Click() { onClick.Invoke(); }

  BoundEvent<> onClick;
};

}  // namespace engine
