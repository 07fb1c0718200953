#pragma once
// FrameRateDisplay: when it is made, its node is active exactly when the settings' show-frame-
// rate option is on. Without settings it logs one error and leaves the node as it is.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class FrameRateDisplay : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FrameRateDisplay>&) {}

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
