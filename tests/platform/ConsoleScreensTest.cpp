/*
 * Checks two console screens in a headless world: one that asks for the main menu on a key press,
 * and one that hides itself on creation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "flow/mainmenu/MainMenuInitializer.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/services/ServiceLocator.h"
#include "platform/XboxEngagementScreen.h"
#include "platform/XboxPlayerpicker.h"

namespace Roadmoor {
namespace {

using Tarnwick::Services::SceneManagementService;
using Tarnwick::Services::SceneSet;

TEST(XboxEngagementScreen, AnyKeyAsksForTheMainMenuHeldBehindTheLoadingScreenAsAFirstMenuStart) {
  engine::testing::HeadlessWorld world;
  auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  auto& scenes = world.CreateWith<SceneManagementService>("Scenes");
  // The scene service is set up and registered before the screen is made, so the screen can find
  // it through the locator.
  scenes.InitService();
  locator.Register(scenes);
  std::vector<SceneSet*> asked;
  scenes.onSceneSetAction.AddListener(
      engine::Event<SceneSet*>::Listener::Keyed(&asked, [&asked](SceneSet* set) { asked.push_back(set); }));
  auto& screen = world.CreateWith<XboxEngagementScreen>("Engagement");
  screen.mainmenuSceneSet = std::make_shared<SceneSet>();
  // Set to false first, so that finding it true later proves that the screen changed it.
  MainMenuInitializer::firstMenuInit = false;

  world.Step(3);
  EXPECT_TRUE(asked.empty()) << "no key yet";
  // The key takes effect in the next step, and exactly one request must follow.
  world.PressKey();
  world.Step();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], screen.mainmenuSceneSet.get());
  EXPECT_TRUE(scenes.waitForSceneActivationHandler.waitForActivation) << "held for activation";
  EXPECT_TRUE(MainMenuInitializer::firstMenuInit);
  // The flag is static, so it is left true for later tests.
  MainMenuInitializer::firstMenuInit = true;
}

TEST(XboxPlayerpicker, HidesItselfWhenMade) {
  engine::testing::HeadlessWorld world;
  auto& picker = world.CreateWith<XboxPlayerpicker>("Picker");
  EXPECT_FALSE(picker.node().activeSelf());
}

}  // namespace
}  // namespace Roadmoor
