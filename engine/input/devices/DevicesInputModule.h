#pragma once
// DevicesInputModule: the library's user-interface input module: whether pointer input from
// the mouse and from touches reaches the user interface, and the library actions it
// navigates with (move, submit, cancel).
// What this stand-in cannot do: move a selection itself; it only holds what it is given.
#include <memory>

#include "engine/input/devices/ButtonAction.h"
#include "engine/input/devices/TwoAxisAction.h"
#include "engine/ui/BaseInputModule.h"

namespace engine::devices {

class DevicesInputModule : public BaseInputModule {
 public:
  bool allowMouseInput = true;
  bool allowTouchInput = true;
  std::shared_ptr<TwoAxisAction> moveAction;
  std::shared_ptr<ButtonAction> submitAction, cancelAction;
};

}  // namespace engine::devices
