#pragma once
// IPlayerActionSet: the container of one back-end's actions. A set handed an action of
// another back-end, or none, may refuse it with NotSupportedException.
#include "input/IPlayerAction.h"
#include "input/InputDeviceClass.h"
#include "input/InputDeviceStyle.h"

namespace Roadmoor {

class IPlayerActionSet {
 public:
  virtual ~IPlayerActionSet() = default;
  [[nodiscard]] virtual bool IsEnabled() const = 0;
  // Class and style of the device that last drove an action of the set.
  [[nodiscard]] virtual InputDeviceClass LastDeviceClass() const = 0;
  [[nodiscard]] virtual InputDeviceStyle LastDeviceStyle() const = 0;
  virtual void Init() = 0;
  virtual void Deinit() = 0;
  virtual void EnablePlayerAction(IPlayerAction* playerAction, bool state) = 0;
  virtual void ClearInputState(IPlayerAction* playerAction) = 0;
  virtual void ClearAllInputState() = 0;
};

}  // namespace Roadmoor
