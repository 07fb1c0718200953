#pragma once
// IPlayerActionTwoAxis: a player action with a 2D value; x grows to the right, y upwards.
#include "engine/core/Math.h"
#include "input/IPlayerAction.h"

namespace Roadmoor {

class IPlayerActionTwoAxis : public virtual IPlayerAction {
 public:
  [[nodiscard]] virtual engine::Vector2 Value() const = 0;
};

}  // namespace Roadmoor
