#pragma once
// EnableDisableLogger: logs, at error level so it stands out, each time its node is activated
// or deactivated, with the node's name.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class EnableDisableLogger : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EnableDisableLogger>&) {}

 protected:
  void OnEnable() override { engine::Log::Error("[RegisteredActivatable] Got activated " + node().name(), this); }
  void OnDisable() override {
    engine::Log::Error("[RegisteredActivatable] Got deactivated " + node().name(), this);
  }
};

}  // namespace Roadmoor
