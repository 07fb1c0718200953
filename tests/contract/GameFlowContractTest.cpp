// What the game flow gives the presentation, user interface, puzzles, VR and platform layers:
// one row per promise that the game flow's own tests leave unshown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Content.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/loc/LocTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UITypes.h"
#include "flow/pause/PauseManager.h"
#include "flow/scenes/SceneManagementService.h"
#include "flow/scenes/SceneTypes.h"
#include "flow/startup/StartUpTypes.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "framework/updates/IPausable.h"
#include "platform/PlatformTypes.h"
#include "ui/UITypes.h"
#include "vr/VRTypes.h"

namespace {

using engine::testing::HeadlessWorld;
using ::testing::ElementsAre;
using Mode = Roadmoor::PauseManager::PauseMode;

class Pausable : public Roadmoor::IPausable {
 public:
  Pausable(std::vector<std::string>& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
  void OnPause() override { trace_.push_back(name_ + ".pause"); }
  void OnResume() override { trace_.push_back(name_ + ".resume"); }

 private:
  std::vector<std::string>& trace_;
  std::string name_;
};

// The mode values, and a pause reaching the All list before the mode's own, each listed once.
void PauseModesAndOrder() {
  EXPECT_EQ(static_cast<int>(Mode::None), 0);
  EXPECT_EQ(static_cast<int>(Mode::HardPause), 1);
  EXPECT_EQ(static_cast<int>(Mode::SoftPause), 2);
  EXPECT_EQ(static_cast<int>(Mode::All), 3);
  HeadlessWorld world;
  auto& pause = world.CreateWith<Roadmoor::PauseManager>("PauseManager");
  std::vector<std::string> trace;
  Pausable soft(trace, "soft"), all(trace, "all"), hard(trace, "hard");
  pause.RegisterPausable(&soft, Mode::SoftPause);
  pause.RegisterPausable(&soft, Mode::SoftPause);
  pause.RegisterPausable(&all, Mode::All);
  pause.RegisterPausable(&hard, Mode::HardPause);

  EXPECT_TRUE(pause.EnterPause(Mode::SoftPause));
  EXPECT_TRUE(pause.IsPaused());
  EXPECT_TRUE(pause.ExitPause());
  EXPECT_THAT(trace, ElementsAre("all.pause", "soft.pause", "all.resume", "soft.resume"));
}

// The main menu's hub keeps the general hub's pass rules.
void MainMenuHubPasses() {
  HeadlessWorld world;
  auto& hub = world.CreateWith<Roadmoor::MainMenuUpdater>("MainMenuUpdater");
  std::vector<std::string> trace;
  const auto late = Roadmoor::UpdateAction([&] { trace.push_back("late"); });
  const auto once = Roadmoor::UpdateAction([&] { trace.push_back("twice"); });
  hub.onUpdate += Roadmoor::UpdateAction([&] {
    trace.push_back("first");
    if (trace.size() == 1) hub.onUpdate += late;
  });
  hub.onUpdate += once;
  hub.onUpdate += once;
  world.Step(2);
  EXPECT_THAT(trace, ElementsAre("first", "twice", "twice", "first", "twice", "twice", "late"));
  EXPECT_EQ(Roadmoor::MainMenuUpdater::Instance(), &hub);
}

// onFinished comes once per load, and a subscriber may leave from inside it; the service
// leaves Idle at the end of the request's frame and is Idle again before onFinished.
void SceneLoaderFinishedAndIdle() {
  Tarnwick::Services::RegisterSceneTypes();
  // The main menu's screens and its initialiser.
  engine::RegisterUITypes();
  engine::text::RegisterTextTypes();
  engine::loc::RegisterLocTypes();
  Roadmoor::UI::RegisterUITypes();
  Roadmoor::RegisterStartUpTypes();
  Roadmoor::RegisterPlatformTypes();
  Roadmoor::VR::RegisterVRTypes();  // the screens' hosts in the headset
  HeadlessWorld world;
  engine::Content content(world.world(), ROADMOOR_CONTENT_DIR);
  auto& service = world.CreateWith<Tarnwick::Services::SceneManagementService>("Services");
  world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator").Register(service);
  service.InitService();
  auto menu = std::dynamic_pointer_cast<Tarnwick::Services::SceneSet>(
      content.LoadAsset("SceneSets/MainMenu.json", engine::AssetKind::Config));
  ASSERT_TRUE(menu);
  int leaving = 0, staying = 0;
  const auto leaver = engine::Delegate<void()>::Keyed(&leaving, [&] {
    ++leaving;
    service.onFinished -= engine::Delegate<void()>::Keyed(&leaving, [] {});
  });
  service.onFinished += leaver;
  service.onFinished += engine::Delegate<void()>([&] { ++staying; });
  auto loadOnce = [&] {
    EXPECT_TRUE(service.isIdle());
    service.BeginLoadSceneSet(menu, false, false);
    world.Step();
    EXPECT_FALSE(service.isIdle());
    const int before = staying;
    for (int frame = 0; frame < 400 && staying == before; ++frame) world.Step();
    EXPECT_TRUE(service.isIdle());
  };

  loadOnce();
  loadOnce();

  EXPECT_EQ(leaving, 1);
  EXPECT_EQ(staying, 2);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

struct Line {
  const char* name;
  void (*check)();
};

const Line LINES[] = {
    {"PauseManager_ModesAndListOrder", PauseModesAndOrder},
    {"MainMenuUpdater_PassRules", MainMenuHubPasses},
    {"SceneManagementService_FinishedOncePerLoadAndIdle", SceneLoaderFinishedAndIdle},
};

class GameFlowContract : public ::testing::TestWithParam<Line> {};

TEST_P(GameFlowContract, Holds) { GetParam().check(); }

INSTANTIATE_TEST_SUITE_P(Lines, GameFlowContract, ::testing::ValuesIn(LINES),
                         [](const ::testing::TestParamInfo<Line>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
