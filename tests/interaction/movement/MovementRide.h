#pragma once
// A ride for the movement tests: the scene-object registry, the narrative update hub and the
// narrative hub behind an installed ride root, stepped in frames of 0.25 s, so a move of
// 1 s takes four frames.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "interaction/RegisteredTransform.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "tests/interaction/RideRoot.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {

class MovementRide : public ::testing::Test {
 protected:
  MovementRide() {
    Roadmoor::RideRoot::Install({[ref = engine::Ref<NarrativeSystemManager>(&hub)] { return ref.Get(); },
                                 [] { return std::string("Ride"); }});
    world.Step();  // frames have a length from here on
  }
  ~MovementRide() override {
    Roadmoor::RideRoot::Uninstall();
    VR::OXR::enabled = false;
  }

  RegisteredTransform& Anchor(const std::string& name, engine::Vector3 position,
                              engine::Node* parent = nullptr) {
    auto& anchor = Spawn<RegisteredTransform>(world, name, parent);
    anchor.node().SetPosition(position);
    return anchor;
  }
  void Send(const std::string& event) { hub.eventSystem.SendEvent(event); }
  static std::string At(const engine::Node& node) {
    const engine::Vector3 p = node.position();
    return fmt::format("{:g} {:g} {:g}", p.x, p.y, p.z);
  }

  engine::testing::HeadlessWorld world{{.headlessStep = 0.25}};
  RideRoot registry{world};
  NarrativeSystemUpdater& updater = world.CreateWith<NarrativeSystemUpdater>("NarrativeSystemUpdater");
  NarrativeSystemManager& hub = world.CreateWith<NarrativeSystemManager>("NarrativeSystemManager");
  std::vector<std::string> trace;
};

}  // namespace Roadmoor::testing
