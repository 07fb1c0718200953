// The dummy back-end pair: cheat keys only, nothing registered.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/HeadlessWorld.h"
#include "input/InputService.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "input/dummy/RoadmoorPlayerActions_Dummy.h"

namespace Roadmoor::testing {
namespace {

using engine::InputScript;
using engine::KeyCode;

// Starts the dummy pair by hand, in the order layer, platform, catalogue, bindings, and then
// presses the same keys before and after their groups are enabled. The mode switches on the cheat
// menu key, while the pointer actions need a call of their own.
TEST(DummyBackEnd, CheatKeysCountOnlyOnceTheirGroupIsOnAndNothingElseEverFires) {
  engine::testing::HeadlessWorld w;
  auto& service = w.CreateWith<InputService>("InputService");
  auto& layer = w.CreateWith<InputMiddleware_Dummy>("InputMiddleware");
  auto& actions = w.CreateWith<RoadmoorPlayerActions_Dummy>("PlayerActions");
  service.StartRoutine(layer.Init());
  service.platformSupport.Init(GameInputPlatform::MouseKeyboardGamepad);
  service.SetInputMiddleware(&layer);
  actions.Init(service);
  actions.SetupBindings();

  InputScript::Press(KeyCode::F1);
  w.Step();
  EXPECT_FALSE(actions.cheatsToggleCheatMenu->WasPressed()) << "every action starts disabled";
  w.Step();  // the key comes up
  actions.SetGameInputMode(GameInputMode::Menu);
  InputScript::Press(KeyCode::F1);
  // Return is bound to the cheat pointer's click and not to submit, so one press tests an enabled
  // action without a key and a disabled action with one.
  InputScript::Press(KeyCode::Return);
  w.Step();
  EXPECT_TRUE(actions.cheatsToggleCheatMenu->WasPressed());
  EXPECT_FALSE(actions.navigationSubmit->WasPressed()) << "enabled, but without a key";
  EXPECT_FALSE(actions.cheatsPointerClick->WasPressed()) << "the cheat pointer is not switched by the mode";
  w.Step();
  // The same Return key now fires the click, which shows that its group was off before, not that
  // the key was missing.
  actions.EnableActions(true, {actions.EnumerateCheatPointerActions()});
  InputScript::Press(KeyCode::Return);
  w.Step();
  EXPECT_TRUE(actions.cheatsPointerClick->WasPressed());
  // An empty name is not found either, because this layer reports no devices.
  EXPECT_FALSE(layer.IsDeviceAttached("", false));
  EXPECT_TRUE(layer.EnumerateAllAttachedDevices().empty());
  EXPECT_EQ(layer.LastInputSource, InputSource::Unknown);
}

}  // namespace
}  // namespace Roadmoor::testing
