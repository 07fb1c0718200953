/*
 * Lets a test steer an InputService by writing to plain fields. A StubAction returns what its
 * fields hold, StubPlayerActions hands three of them to the catalogue and keeps them reachable,
 * and LookAtInput joins catalogue, device layer and service inside the given world.
 */
#pragma once
// The look-at tests' input: an input service whose catalogue holds only the actions the
// look-at screen reads, each a stub the test sets, and a device layer whose last source the
// test sets.
#include <memory>

#include "engine/testing/HeadlessWorld.h"
#include "framework/services/ServiceLocator.h"
#include "input/IPlayerActionTwoAxis.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "input/testing/UnboundPlayerActions.h"

namespace Roadmoor::testing {

struct StubAction : IPlayerActionTwoAxis {
  // Presses and releases are never reported as events; a test can only set the held state through
  // pressed.
  [[nodiscard]] bool WasPressed() const override { return false; }
  [[nodiscard]] bool IsPressed() const override { return pressed; }
  [[nodiscard]] bool WasReleased() const override { return false; }
  [[nodiscard]] bool IsEnabled() const override { return true; }
  [[nodiscard]] bool HasBindings() const override { return bound; }
  [[nodiscard]] engine::Vector2 Value() const override { return value; }

  bool pressed = false, bound = true;
  engine::Vector2 value{0.0f};
};

class StubPlayerActions : public UnboundPlayerActions {
 public:
  // The catalogue's entries and the members below share the same objects, so a change made through
  // rotate shows in lookAtRotate.
  StubPlayerActions() {
    lookAtRotate = rotate;
    lookAtEnableRotation = enableRotation;
    navigationMove = move;
  }
  std::shared_ptr<StubAction> rotate = std::make_shared<StubAction>();
  std::shared_ptr<StubAction> enableRotation = std::make_shared<StubAction>();
  std::shared_ptr<StubAction> move = std::make_shared<StubAction>();
};

struct LookAtInput {
  explicit LookAtInput(engine::testing::HeadlessWorld& w)
      : locator(w.CreateWith<Tarnwick::Services::ServiceLocator>("Locator")),
        layer(w.CreateWith<InputMiddleware_Dummy>("Layer")),
        actions(w.CreateWith<StubPlayerActions>("Actions")),
        service(w.CreateWith<InputService>("InputService")) {
    // The service gets its layer and actions before it is registered, so whoever finds it through
    // the locator gets it complete.
    service.SetInputMiddleware(&layer);
    service.SetPlayerActions(&actions);
    locator.Register(service);
  }

  Tarnwick::Services::ServiceLocator& locator;
  InputMiddleware_Dummy& layer;
  StubPlayerActions& actions;
  InputService& service;
};

}  // namespace Roadmoor::testing
