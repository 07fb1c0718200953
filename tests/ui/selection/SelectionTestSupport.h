/*
 * Builds the surroundings a selectable group needs and offers short factories for controls and
 * groups. The constructor sets the input platform before starting the service, steps the world for
 * at most five frames until the service is ready, and then registers it with the locator. The
 * selected group is reached through a static call, so the destructor leaves it while the world
 * still exists, and no selection carries over into the next test.
 */
#pragma once
// A world with an event system and a started input service for the selection tests; groups
// get their settings before they wake and initialise only when asked.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor::testing {

class SelectionTest : public ::testing::Test {
 protected:
  SelectionTest() {
    service._gameInputPlatform = GameInputPlatform::MouseKeyboardGamepad;
    service.InitService();
    for (int i = 0; i < 5 && !service.IsInitialized(); ++i) w.Step();
    locator.Register(service);
  }
  ~SelectionTest() override { SelectableGroup::ExitSelectedGroup(); }

  // A control whose lower-left world corner is (x, y).
  engine::Selectable& Control(const std::string& name, engine::Node* parent, float x = 0, float y = 0) {
    auto& n = w.CreateNode(name, parent);
    auto& rect = n.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({10, 10});
    // The position refers to the middle of the 10 by 10 rectangle, hence the added half size:
    // corner (0, 20) becomes position (5, 25).
    rect.SetAnchoredPosition({x + 5, y + 5});
    return n.AddComponent<engine::Selectable>();
  }
  // Initialised only when asked.
  SelectableGroup& Group(const std::string& name, engine::Node* parent = nullptr,
                         SelectableGroup::AutoNavigationMode mode = SelectableGroup::AutoNavigationMode::Manual) {
    auto& n = w.CreateNode(name, parent);
    n.AddComponent<engine::RectTransform>().SetSizeDelta({10, 10});
    return engine::testing::AddBeforeWaking<SelectableGroup>(n, [mode](SelectableGroup& group) {
      group._initMode = SelectableGroup::InitMode::None;
      group._autoNavigationMode = mode;
    });
  }
  [[nodiscard]] std::string Selected() const {
    const engine::Node* n = events.currentSelectedGameObject();
    return n ? n->name() : "none";
  }
  NavigationRequestHandler& Requests() { return service.navigationRequestHandler; }

  // Has to stay the first member: the initialisers below create their objects in this world, and
  // members are initialised in order of declaration.
  engine::testing::HeadlessWorld w;
  Tarnwick::Services::ServiceLocator& locator = w.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  InputService& service = w.CreateWith<InputService>("InputService");
  engine::EventSystem& events = w.CreateWith<engine::EventSystem>("EventSystem");
};

}  // namespace Roadmoor::testing
