#pragma once
// Button: a selectable that raises onClick when pressed while interactable on an active node.
// What this stand-in cannot do: pointer hit tests, transitions between its visual states.
#include "engine/core/Node.h"
#include "engine/data/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  bool interactable = true;
  BoundEvent<> onClick;

  // What a click or the submit action does.
  void Press() {
    if (interactable && isActiveAndEnabled()) onClick.Invoke();
  }
};

}  // namespace engine
