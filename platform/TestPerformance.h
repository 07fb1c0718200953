#pragma once
// TestPerformance: at start makes a step timer and runs an empty action through it.
#include "engine/core/Component.h"
#include "framework/diagnostics/Performance.h"

namespace Roadmoor {

class TestPerformance : public engine::Component {
 protected:
  void Start() override {
    Tarnwick::Performance performance;
    performance.Profile("TestPerformance", [] {});
  }
};

}  // namespace Roadmoor
