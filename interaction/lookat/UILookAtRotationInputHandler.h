#pragma once
// UILookAtRotationInputHandler: one source of the look-at screen's rotation input. The
// rotation component calls Init once, Setup at every showing, CleanUp at every hiding and
// OnUpdate then GetRelativeRotationInput each frame while the screen is on top.
#include "engine/core/Math.h"

namespace Roadmoor {

class UILookAtRotationInputHandler {
 public:
  virtual ~UILookAtRotationInputHandler() = default;
  virtual void Init() {}
  virtual void Setup() {}
  virtual void CleanUp() {}
  virtual void OnUpdate() {}
  [[nodiscard]] virtual engine::Vector3 GetRelativeRotationInput() = 0;
};

}  // namespace Roadmoor
