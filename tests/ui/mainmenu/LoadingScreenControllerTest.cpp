/*
 * Checks that a loading screen mutes the sound while its node is active, starts the splash
 * animation and shows the licence picture of the current ride. The fixture registers the services
 * and fills the controller's fields while the screen is off; a test sets the ride, switches the
 * screen on, looks, and switches it off again to see the mute go. The last test loads the game's
 * own scene instead and looks for the controller in it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/UITypes.h"
#include "flow/scenes/SceneTypes.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "presentation/audio/SoundService.h"
#include "ui/UITypes.h"
#include "ui/mainmenu/LoadingScreenController.h"

namespace Roadmoor {
namespace {

// The name is what the tests compare. Ownership is shared, so a picture that is being shown
// outlives the controller's list.
std::shared_ptr<engine::Sprite> Licence(const char* name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

// A loading screen, made inactive, with a licence for each of three rides, a splash
// animator whose controller has the state and an image.
class LoadingScreenTest : public ::testing::Test {
 protected:
  LoadingScreenTest() {
    locator.Register(sound);
    locator.Register(player);
    // Off while the fields are filled, so that a test's SetActive(true) is a real change of state
    // and meets them complete.
    screen.SetActive(false);
    loading.splashAnimator = &animator;
    loading.driveLicenseImage = &image;
    loading.driverLicenses = {Licence("Ride1"), Licence("Ride2"), Licence("Ride3")};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->layers.push_back({"Base", {{"Idle"}, {"SplashScreen"}}});
    animator.SetRuntimeAnimatorController(controller);
  }
  // An empty string stands for no picture, the expected result for a ride past the list.
  [[nodiscard]] std::string Shown() const { return image.sprite ? image.sprite->name : ""; }
  [[nodiscard]] bool Splashing() const { return animator.GetCurrentAnimatorStateInfo(0).IsName("SplashScreen"); }

  engine::testing::HeadlessWorld world;
  // The members below build on those above them, as the animator and the image hang under screen,
  // so the order of declaration matters.
  Tarnwick::Services::ServiceLocator& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  SoundService& sound = world.CreateWith<SoundService>("Sound");
  Tarnwick::Persistence::PlayerService& player = world.CreateWith<Tarnwick::Persistence::PlayerService>("Player");
  engine::Node& screen = world.CreateNode("LoadingScreen");
  LoadingScreenController& loading = screen.AddComponent<LoadingScreenController>();
  engine::Animator& animator = world.CreateNode("Splash", &screen).AddComponent<engine::Animator>();
  engine::Image& image = world.CreateNode("Licence", &screen).AddComponent<engine::Image>();
};

TEST_F(LoadingScreenTest, MutesWhileShownAndShowsTheLicenceOfTheCurrentRide) {
  player.SetCurrentRide(2);
  screen.SetActive(true);
  EXPECT_TRUE(sound.Volume.IsMuted());
  // The mute holds as soon as the node is active. The animator's state is read only after a frame
  // has passed.
  world.Step();
  EXPECT_TRUE(Splashing());
  EXPECT_EQ(Shown(), "Ride2");
  // The whole list is let go once a licence has been picked, not just the entry in use. The image
  // keeps the shown one alive.
  for (const auto& licence : loading.driverLicenses) EXPECT_FALSE(licence);
  screen.SetActive(false);
  EXPECT_FALSE(sound.Volume.IsMuted());

  // Shown again for another ride: the first picture stays, and the mute pairs again.
  player.SetCurrentRide(3);
  screen.SetActive(true);
  EXPECT_TRUE(sound.Volume.IsMuted());
  EXPECT_EQ(Shown(), "Ride2");
  screen.SetActive(false);
  EXPECT_FALSE(sound.Volume.IsMuted());
}

// Rides count from 1 and the list from 0, so ride 1 takes entry 0. Rides 0 and -1 would give -1
// and -2 and are raised to 0, while ride 4 gives 3, one past the three entries, and leaves the
// image empty.
TEST_F(LoadingScreenTest, TheRideIndexIsAtLeastZeroAndARidePastTheListShowsNothing) {
  struct Case {
    int ride;
    const char* shown;
  };
  for (const Case c : {Case{-1, "Ride1"}, Case{0, "Ride1"}, Case{1, "Ride1"}, Case{4, ""}}) {
    SCOPED_TRACE(c.ride);
    // Picture and list are renewed for each case: showing a licence empties the list, and a
    // picture left from the case before would pass for the result of ride 4.
    image.sprite.reset();
    loading.driverLicenses = {Licence("Ride1"), Licence("Ride2"), Licence("Ride3")};
    player.SetCurrentRide(c.ride);
    screen.SetActive(true);
    EXPECT_EQ(Shown(), c.shown);
    screen.SetActive(false);
  }
}

TEST_F(LoadingScreenTest, WithoutServicesOrPartsItStillShows) {
  // The service object lives on in the world and is merely no longer found, so its mute state can
  // still be read at the end.
  locator.Deregister(sound);
  locator.Deregister(player);
  loading.splashAnimator = nullptr;
  loading.driveLicenseImage = nullptr;
  screen.SetActive(true);
  world.Step();
  screen.SetActive(false);
  EXPECT_FALSE(sound.Volume.IsMuted());
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(LoadingScreenTest, TheGamesLoadingScreenSplashesAndShowsTheFirstRidesLicence) {
  // The component types have to be known by name before the scene is read.
  Tarnwick::Services::RegisterSceneTypes();
  engine::RegisterEngineTypes();
  engine::RegisterUITypes();
  UI::RegisterUITypes();
  engine::Content content(world.world(), ROADMOOR_CONTENT_DIR);
  player.SetCurrentRide(1);
  // Additive, so that the fixture's locator, sound and player stay in the world beside the loaded
  // scene.
  engine::SceneManager::LoadScene("Scenes/LoadingScreen.json", engine::LoadSceneMode::Additive);
  world.Step(2);
  auto* shown = engine::SceneManager::FindObjectOfType<LoadingScreenController>();
  ASSERT_TRUE(shown && shown->splashAnimator && shown->driveLicenseImage);
  EXPECT_TRUE(shown->splashAnimator->GetCurrentAnimatorStateInfo(0).IsName("SplashScreen"));
  ASSERT_TRUE(shown->driveLicenseImage->sprite);
  // The fixture's own pictures are called Ride1 to Ride3, so this name can only come from the
  // scene's controller.
  EXPECT_EQ(shown->driveLicenseImage->sprite->name, "DriverLicense_Ride1");
  EXPECT_TRUE(sound.Volume.IsMuted());
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error) + world.log().Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace Roadmoor
