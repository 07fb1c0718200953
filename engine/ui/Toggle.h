#pragma once
// Toggle: a selectable switched on and off, as the settings tabs are.
// What this stand-in cannot do: toggle groups, change events.
#include "engine/data/Reflection.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  static void Describe(TypeBuilder<Toggle>& t) { t.Field("isOn", &Toggle::isOn, false); }

  bool isOn = false;
};

}  // namespace engine
