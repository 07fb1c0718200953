#pragma once
// IPlayerActionOverTime: a player action that lasts over time. No back-end implements it.
#include "input/IPlayerAction.h"

namespace Roadmoor {

class IPlayerActionOverTime : public virtual IPlayerAction {
 public:
  [[nodiscard]] virtual bool WasStarted() const = 0;
  [[nodiscard]] virtual bool IsPerforming() const = 0;
  [[nodiscard]] virtual bool WasPerformed() const = 0;
  [[nodiscard]] virtual bool WasCanceled() const = 0;
};

}  // namespace Roadmoor
