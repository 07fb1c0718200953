// The game's own scene sets, loaded from content/ as the game loads them.
#include <gtest/gtest.h>

#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/loc/LocTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UITypes.h"
#include "flow/scenes/SceneManagementService.h"
#include "flow/scenes/SceneTypes.h"
#include "flow/startup/StartUpTypes.h"
#include "framework/services/ServiceLocator.h"
#include "platform/PlatformTypes.h"
#include "ui/UITypes.h"
#include "vr/VRTypes.h"

namespace Tarnwick::Services {
namespace {

TEST(SceneSetContent, MenuThenRideLoadBehindTheLoadingScreen) {
  RegisterSceneTypes();
  // The loading screen's animator; the main menu's screens and its initialiser.
  engine::RegisterEngineTypes();
  engine::RegisterUITypes();
  engine::text::RegisterTextTypes();
  engine::loc::RegisterLocTypes();
  Roadmoor::UI::RegisterUITypes();
  Roadmoor::RegisterStartUpTypes();
  Roadmoor::RegisterPlatformTypes();
  Roadmoor::VR::RegisterVRTypes();  // the screens' hosts in the headset
  engine::testing::HeadlessWorld w;
  engine::Content content(w.world(), ROADMOOR_CONTENT_DIR);
  auto& service = w.CreateWith<SceneManagementService>("Services");
  w.CreateWith<ServiceLocator>("Locator").Register(service);
  service.InitService();
  int finished = 0;
  service.onFinished += engine::Delegate<void()>([&] { ++finished; });
  auto set = [&](const char* path) {
    return std::dynamic_pointer_cast<SceneSet>(content.LoadAsset(path, engine::AssetKind::Config));
  };
  auto menu = set("SceneSets/MainMenu.json"), ride = set("SceneSets/Ride01.json");
  ASSERT_TRUE(menu && ride);

  // Held, and not skipped: the loading screen's own wait lets the menu in after its seconds.
  service.SetSkipWaitingForActivation(false);
  service.BeginLoadSceneSet(menu, true, true);
  w.StepSeconds(1.5);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LoadingScreen");
  w.StepSeconds(1.0);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu_Backdrop");

  service.BeginLoadSceneSet(ride, true, true);
  for (int frame = 0; frame < 400 && finished < 2; ++frame) w.Step();
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Ride01_Car");
  for (const char* gone : {"LoadingScreen", "MainMenu_Backdrop", "MainMenu_Screens"})
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(gone)) << gone;
  EXPECT_TRUE(engine::SceneManager::Find("/PlayerCar/Glovebox"));
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Tarnwick::Services
