#include <gtest/gtest.h>

#include "engine/data/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/splines/Spline.h"
#include "engine/testing/IsLoaded.h"
#include "flow/RideConfig.h"
#include "ride/RegisteredCarController.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredAnimateable.h"
#include "interaction/RegisteredDirector.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/RegisteredParticleEmitter.h"
#include "interaction/RegisteredTransform.h"
#include "interaction/RegisteredTweenable.h"
#include "interaction/inventory/InventoryUIController.h"
#include "presentation/animation/RegisteredCharacterAnimationController.h"
#include "presentation/animation/StateEnterCallback.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "tests/flow/ride/RideFixture.h"

namespace Roadmoor::testing {
namespace {

using engine::testing::IsLoaded;

// The demo ride's content, which the game's own rides no longer list: played as the only
// ride, it loads behind its loading screen, starts, and is left for the main menu.
class DemoRideTest : public RideFixture {
 protected:
  DemoRideTest() : RideFixture(ROADMOOR_CONTENT_DIR) {}
};

TEST_F(DemoRideTest, TheDemoRideLoadsAndIsLeftForTheMainMenu) {
  gameConfig = Asset<GameConfig>("Config/GameConfig.json");
  ASSERT_TRUE(gameConfig);
  gameConfig->rides = {Asset<RideConfig>("Config/Rides/DemoRide.json")};
  ASSERT_TRUE(gameConfig->rides.front());
  gameConfig->SetCurrentRideIndex(0);
  scenes.BeginLoadSceneSet(GameConfig::currentSceneSet(), false, true);
  ASSERT_TRUE(StepUntilFinished(1));
  ASSERT_TRUE(GameManager::IsInstantiated());
  EXPECT_TRUE(root().isRideRunning);
  EXPECT_EQ(root().environmentManager.initialEnvironment, "OpenRoad");
  // Both environments are scene objects; the first is in force once the scenes have loaded.
  RegisteredEnvironment* openRoad = RideEnvironmentManager::GetEnvironment("OpenRoad");
  ASSERT_TRUE(openRoad);
  EXPECT_EQ(root().environmentManager.currentEnvironment.Get(), openRoad);
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.002f);
  root().environmentManager.SetEnvironment("Dusk");
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.012f);
  EXPECT_FALSE(openRoad->Setup()->lightObject->node().activeSelf()) << "OpenRoad's sun is off";
  root().environmentManager.SetEnvironment(openRoad);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().path(), "Scenes/DemoRide.json");
  EXPECT_TRUE(GameManager::FindAsset<RegisteredDirector>("SubtitleDirector"));
  EXPECT_TRUE(GameManager::FindInteractable("Window"));
  EXPECT_TRUE(GameManager::FindAsset<RegisteredActivateable>("Radio"));
  EXPECT_TRUE(GameManager::FindAsset<RegisteredAnimateable>("Wipers"));
  EXPECT_TRUE(GameManager::FindAsset<RegisteredParticleEmitter>("Exhaust"));
  EXPECT_TRUE(GameManager::FindAsset<RegisteredTransform>("DriverSeat"));
  EXPECT_TRUE(GameManager::FindAsset<RegisteredTweenable>("RearViewMirror"));

  // The player's car drives the road and takes the farm track at the crossing.
  Car::RegisteredCarController* car = root().CarManager()->GetCar();
  ASSERT_TRUE(car);
  int farm = 0;
  root().NarrativeSystemManager()->eventSystem.RegisterAction(
      "SplineMarker.Farm", EventCallback([&farm](const std::string&) { ++farm; }));
  int noReply = 0;
  root().NarrativeSystemManager()->eventSystem.RegisterAction(
      "Demo.NoReply", EventCallback([&noReply](const std::string&) { ++noReply; }));
  engine::Node* glass = engine::SceneManager::Find("WindowGlass");
  ASSERT_TRUE(glass);
  const float closed = glass->position().y;
  int ended = 0;
  root().NarrativeSystemManager()->eventSystem.RegisterAction(
      "Window.Open.AnimationEnded", EventCallback([&ended](const std::string&) { ++ended; }));
  // The driver's greeting starts after half a second and plays its body and face clips
  // through the rig's override controller.
  RegisteredCharacterAnimationController* driver =
      GameManager::FindAsset<RegisteredCharacterAnimationController>("Driver").Get();
  ASSERT_TRUE(driver);
  ASSERT_TRUE(driver->animator());
  EXPECT_EQ(driver->overrideController(), driver->animatorOverrideController);
  EXPECT_EQ(driver->animator()->GetBehaviours<StateEnterCallback>().size(), 4u) << "one on each idle state";
  const auto clip = [&](int layer) {
    const engine::AnimationClipPtr playing = driver->animator()->GetCurrentAnimatorClip(layer);
    return playing ? playing->name : std::string();
  };
  EXPECT_NE(clip(0), "Ride01_Greeting_Body");
  w.StepSeconds(1.0);
  EXPECT_EQ(clip(0), "Ride01_Greeting_Body");
  EXPECT_EQ(clip(1), "Ride01_Greeting_Face");
  w.StepSeconds(1.0);
  EXPECT_EQ(farm, 1);
  // The driver greets the passenger after half a second; the graph turns the radio on at
  // 0.8 s, whose line follows; a second in, the passenger is offered two answers for six
  // seconds.
  EXPECT_EQ(root().UIManager()->screenTextController->Key(), "Ride01/Directions");
  EXPECT_EQ(root().UIManager()->playerChoicesController->ShownChoices().size(), 2u);
  EXPECT_EQ(car->SplineController()->FrontSpline()->node().name(), "FarmTrack");
  EXPECT_EQ(car->SplineController()->RearSpline()->node().name(), "FarmTrack");

  // The driver's cue, sent by the graph at 0.4 s, opens the window through its invoker; the
  // glass slides down when the hub hears the window open, and the window's clip ends after
  // a second.
  w.StepSeconds(2.0);
  EXPECT_NEAR(glass->position().y, closed - 0.45f, 1e-4f);
  EXPECT_EQ(GameManager::FindInteractable("Window")->Interaction()->name, "Open");
  EXPECT_EQ(ended, 1);
  // The fuse box's placeholder counted its two seconds down and solved itself.
  const auto fuseBox = GameManager::FindAsset<RegisteredPuzzleSystem>("FuseBox");
  ASSERT_TRUE(fuseBox);
  EXPECT_TRUE(fuseBox->IsPuzzleSolved());
  EXPECT_FALSE(root().UIManager()->HasOpenMenu());
  // Nobody answered: the choice timed out and the selector sent the silence on.
  w.StepSeconds(3.5);
  EXPECT_FALSE(root().UIManager()->playerChoicesController->IsPlayerChoiceVisible());
  EXPECT_EQ(noReply, 1);

  // The ride's inventory knows its two items, the map also by its saved key.
  InventoryUIController* inventory = root().UIManager()->inventoryController.Get();
  ASSERT_TRUE(inventory);
  EXPECT_EQ(inventory->items.size(), 3u);
  ASSERT_TRUE(inventory->items.contains("OldMap"));
  EXPECT_EQ(inventory->items.at("OldMap")->itemKey, "Map");
  EXPECT_EQ(inventory->itemSlots.size(), 3u);

  root().BackToMainMenu();
  ASSERT_TRUE(StepUntilFinished(2));
  EXPECT_FALSE(GameManager::IsInstantiated());
  EXPECT_FALSE(IsLoaded("Scenes/DemoRide.json"));
  EXPECT_TRUE(IsLoaded("Scenes/MainMenu_Screens.json"));
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Roadmoor::testing
