#pragma once
// DisableOnDevice: names scene nodes meant to be switched off on a device. It switches
// nothing off on any device.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class DisableOnDevice : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Node>> sceneNodes;

  static void Describe(engine::TypeBuilder<DisableOnDevice>& t) {
    t.Field("sceneNodes", &DisableOnDevice::sceneNodes);
  }
};

}  // namespace Roadmoor
