#pragma once
// IPlayerActionOneAxis: a player action with a float value.
#include "input/IPlayerAction.h"

namespace Roadmoor {

class IPlayerActionOneAxis : public virtual IPlayerAction {
 public:
  [[nodiscard]] virtual float Value() const = 0;
};

}  // namespace Roadmoor
