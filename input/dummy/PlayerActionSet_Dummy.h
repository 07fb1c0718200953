#pragma once
// PlayerActionSet_Dummy: the set of the dummy back-end. It wraps nothing, reads disabled and
// only switches its own actions on and off; anything else, or none, is refused with
// NotSupportedException.
#include "input/IPlayerActionSet.h"

namespace Roadmoor {

class PlayerActionSet_Dummy : public IPlayerActionSet {
 public:
  [[nodiscard]] bool IsEnabled() const override { return false; }
  [[nodiscard]] InputDeviceClass LastDeviceClass() const override { return InputDeviceClass::Unknown; }
  [[nodiscard]] InputDeviceStyle LastDeviceStyle() const override { return InputDeviceStyle::Unknown; }
  void Init() override {}
  void Deinit() override {}
  void EnablePlayerAction(IPlayerAction* playerAction, bool state) override;
  void ClearInputState(IPlayerAction*) override {}
  void ClearAllInputState() override {}
};

}  // namespace Roadmoor
