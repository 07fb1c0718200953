#pragma once
// BaseInputModule: the base of the components that feed pointer and navigation input into
// the user interface; an event system uses the enabled modules on its own node.
// What this stand-in cannot do: raise pointer or navigation events on its own.
#include "engine/core/Component.h"

namespace engine {

class BaseInputModule : public Component {
 public:
  // Whether one of the module's pointers is over a user-interface object; none by default.
  [[nodiscard]] virtual bool IsPointerOverGameObject() const { return false; }
};

}  // namespace engine
