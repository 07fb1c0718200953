/*
 * Runs the main menu's start-up against a headless world and checks which screen opens, what the
 * intro fade holds back and what the buttons do. The fixture starts the services once per test;
 * Menu() then builds a menu tree and Loaded() raises the scene service's finished event, after
 * which the tests read the menu's references. Several checks concern static state, such as the
 * first-menu flag, the cursor request and the selected group, which outlives a single menu and has
 * to be put back between menus or tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventSystem.h"
#include "flow/mainmenu/MainMenuInitializer.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/InitServiceQueue.h"
#include "framework/services/ServiceLocator.h"
#include "input/CursorUtil.h"
#include "input/InputService.h"
#include "ui/mainmenu/MainScreenController.h"
#include "ui/mainmenu/SettingsScreenController.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {
namespace {

using Tarnwick::Persistence::PlayerService;
using Tarnwick::Services::SceneManagementService;
using Tarnwick::Services::ServiceLocator;

// The services a main menu finds, started once; each Menu() is one load of the menu set.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() {
    VR::OXR::enabled = false;
    // A static flag that building a menu uses up, so it is set again here; otherwise the logo test
    // would depend on which tests ran before it in the same process.
    MainMenuInitializer::firstMenuInit = true;
    engine::Node& services = world.CreateNode("Services");
    services.AddComponent<ServiceLocator>();
    world.CreateWith<engine::EventSystem>("EventSystem");
    scenes = &services.AddComponent<SceneManagementService>();
    player = &services.AddComponent<PlayerService>();
    input = &engine::Node::Create("Input", &services).AddComponent<InputService>();
    auto& queue = services.AddComponent<Tarnwick::ServiceLoader::InitServiceQueue>();
    queue.services = {scenes, input};
    world.Step(4);
    // The player service is not among the queue's services, so it is registered by hand once the
    // queue has had its frames.
    ServiceLocator::Instance()->Register(*player);
  }
  // The rig pointer is static while the rig belongs to this test's world. This body runs before
  // the members are destroyed, so the pointer is cleared while the rig still exists.
  ~MainMenuTest() override {
    VR::OXR::enabled = false;
    VR::OXR_Rig::staticRig = nullptr;
  }

  // With group set, the node also carries a SelectableGroup, which the tests compare with the
  // selected one. Only the main and replay screens ask for it.
  MainMenuScreen& Screen(engine::Node& parent, const char* name, bool group = false) {
    engine::Node& node = engine::Node::Create(name, &parent);
    if (group) node.AddComponent<Roadmoor::SelectableGroup>();
    return node.AddComponent<MainMenuScreen>();
  }

  // One load of the menu: its scene objects, then the loader's finished event.
  MainMenuInitializer& Menu(int rideButtons = 3) {
    engine::Node& root = world.CreateNode("MenuScreens");
    root.SetActive(false);  // fields first, as the scene file sets them
    auto& refs = root.AddComponent<MainMenuReferences>();
    auto& controller = root.AddComponent<MainScreenController>();
    controller._mainMenuReferences = &refs;
    refs.mainScreenController = &controller;
    refs.settingsScreenController = &root.AddComponent<SettingsScreenController>();
    refs.mainScreen.screen = &Screen(root, "Main", true);
    refs.replayScreen.screen = &Screen(root, "Replay", true);
    // Names count from 1 and indices from 0, so rideButtons[1] is "Ride2" and stands for ride 2.
    for (int i = 0; i < rideButtons; ++i)
      refs.replayScreen.rideButtons.push_back(
          &engine::Node::Create("Ride" + std::to_string(i + 1), &refs.replayScreen.screen->node())
               .AddComponent<engine::Button>());
    refs.settingsScreen.screen = &Screen(root, "Settings");
    refs.settingsGeneralScreen.screen = &Screen(root, "General");
    refs.settingsGeneralScreen.tabToggle = &engine::Node::Create("Tab", &root).AddComponent<engine::Toggle>();
    refs.creditsScreen.screen = &Screen(root, "Credits");
    refs.creditsController = &refs.creditsScreen.screen->node().AddComponent<CreditsController>();
    refs.introOverlayGraphicsFader = &engine::Node::Create("Intro", &root).AddComponent<GraphicsFader>();
    logo = &engine::Node::Create("Logo", &root);
    auto& menu = root.AddComponent<MainMenuInitializer>();
    menu._mainMenuReferences = &refs;
    menu.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
    // The empty second entry makes each menu start with a gap in its logo list, which the
    // initializer has to step over.
    menu.logoObjects = {logo, nullptr};
    // The logo test reads the logo straight after Menu() returns, with no frame between, so the
    // logos are settled within this activation.
    root.SetActive(true);
    // The fixture remembers only the latest menu. After a menu is destroyed, references and logo
    // must not be used until the next Menu() call replaces them.
    references = &refs;
    return menu;
  }

  // No scene set is loaded in these tests, so the event is raised by hand. Call it after Menu(),
  // since the menu has to exist to react to it; the extra frame lets the reaction finish.
  void Loaded() {
    scenes->onFinished.Invoke();
    world.Step();
  }

  engine::testing::HeadlessWorld world;
  SceneManagementService* scenes = nullptr;
  PlayerService* player = nullptr;
  InputService* input = nullptr;
  MainMenuReferences* references = nullptr;
  engine::Node* logo = nullptr;
};

TEST_F(MainMenuTest, TheFirstMenuOfAProcessKeepsItsLogosLaterOnesHideThem) {
  MainMenuInitializer& first = Menu();
  EXPECT_TRUE(logo->activeSelf());
  // The first menu is gone, frame included, before the second is built, as when a menu set is
  // unloaded and loaded again.
  engine::Object::Destroy(&first.node());
  world.Step();
  Menu();
  EXPECT_FALSE(logo->activeSelf());
}

TEST_F(MainMenuTest, OpensOnTheCreditsOnceAfterTheLastRide) {
  player->showCredits = true;
  // Both flags are set on purpose: a finished ride alone would open the replay screen, so this
  // shows that the credits take precedence.
  player->hasJustFinishedRide = true;
  MainMenuInitializer& first = Menu();
  Loaded();
  EXPECT_EQ(references->MainMenuHistory.TopScreen(), references->creditsScreen.screen.Get());
  EXPECT_FALSE(player->showCredits);
  EXPECT_TRUE(references->settingsGeneralScreen.tabToggle->isOn());
  // Menu() creates just five screens, so these sizes do not follow from the number of screens that
  // have been set.
  EXPECT_EQ(references->AllScreensGroup.Screens.size(), 12u);
  EXPECT_EQ(references->SettingsSubScreenGroup.Screens.size(), 4u);

  engine::Object::Destroy(&first.node());
  world.Step();
  // The player service outlives the menu and would still report a finished ride, which would open
  // the replay screen. The credits flag needs no reset because the first menu cleared it.
  player->hasJustFinishedRide = false;
  Menu();
  Loaded();
  EXPECT_EQ(references->MainMenuHistory.TopScreen(), references->mainScreen.screen.Get());
}

TEST_F(MainMenuTest, AfterAFinishedRideTheReplayScreenSelectsTheNextRide) {
  struct Case {
    int continueRide;
    int selected;  // the group's first button is selected on entering it
  };
  // Ride n selects button n - 1: ride 2 gives index 1 and ride 3 index 2. Ride 9 has no button
  // among the three, so the group's own choice, index 0, stays selected.
  for (const Case c : {Case{2, 1}, Case{3, 2}, Case{9, 0}}) {
    SCOPED_TRACE(c.continueRide);
    player->hasJustFinishedRide = true;
    player->ContinueRide = c.continueRide;
    MainMenuInitializer& menu = Menu();
    Loaded();
    ASSERT_EQ(references->MainMenuHistory.TopScreen(), references->replayScreen.screen.Get());
    world.StepSeconds(1.2);  // the intro fade ends and the top screen's group is entered
    EXPECT_EQ(Roadmoor::SelectableGroup::SelectedGroup(), references->replayScreen.screen->SelectableGroup());
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(references->replayScreen.rideButtons[i]->hasSelection(), i == c.selected) << i;
    // The selected group is static, so it is left before its node is destroyed; the next case then
    // starts with no group entered.
    Roadmoor::SelectableGroup::ExitSelectedGroup();
    engine::Object::Destroy(&menu.node());
    world.Step(2);
  }
}

TEST_F(MainMenuTest, FlatTheCreditsScrollOnlyAfterTheIntroInVRAtOnce) {
  for (const bool vr : {false, true}) {
    SCOPED_TRACE(vr);
    VR::OXR::enabled = vr;
    MainMenuInitializer& menu = Menu();
    Loaded();
    // Read one frame after loading, while the intro still covers the screen: flat mode holds the
    // scrolling back until the fade ends, whereas VR does not wait.
    EXPECT_EQ(references->creditsController->PauseScrolling, !vr);
    EXPECT_TRUE(CursorUtil::_cursorState_MainMenu);
    world.StepSeconds(1.2);
    EXPECT_FALSE(references->creditsController->PauseScrolling);
    EXPECT_FALSE(references->introOverlayGraphicsFader->node().activeSelf());
    engine::Object::Destroy(&menu.node());
    world.Step();
    EXPECT_FALSE(CursorUtil::_cursorState_MainMenu);  // the request is withdrawn
  }
}

TEST_F(MainMenuTest, ASecondMenuAsksForTheCursorAgainAfterTheFirstWithdrewIt) {
  MainMenuInitializer& first = Menu();
  Loaded();
  EXPECT_TRUE(CursorUtil::_cursorState_MainMenu);
  engine::Object::Destroy(&first.node());
  world.Step();
  EXPECT_FALSE(CursorUtil::_cursorState_MainMenu);
  // The cursor state is static and outlives both menus, so the second one has to make its own
  // request instead of relying on something done once per process.
  Menu();
  Loaded();
  EXPECT_TRUE(CursorUtil::_cursorState_MainMenu);
}

// Entering groups again and again leaves each ride button with one fade, in VR only.
TEST_F(MainMenuTest, InVREveryRideButtonFadesTheReplayScreenOnce) {
  auto& rig = world.CreateWith<VR::OXR_Rig>("Rig");
  rig.blackBackgroundBox = &world.CreateWith<VR::OXRBlackBackgroundBox>("Box");
  VR::OXR_Rig::staticRig = &rig;
  for (const bool vr : {false, true}) {
    SCOPED_TRACE(vr);
    VR::OXR::enabled = vr;
    MainMenuInitializer& menu = Menu();
    references->mainScreenController = nullptr;  // the ride buttons only fade
    Loaded();
    for (int i = 0; i < 3; ++i) menu.OnEnterReplayMenu(*references->mainScreen.screen->SelectableGroup());
    // The rig is shared by both passes and its counter may already be above zero, so only the
    // difference made by the clicks is compared.
    const int before = rig.blackBackgroundBox->LockCounter();
    for (const auto& button : references->replayScreen.rideButtons) button->Click();
    // One lock per button gives 3 for three clicks. If each of the three entries above added
    // another fade, the clicks would give at least 9.
    EXPECT_EQ(rig.blackBackgroundBox->LockCounter() - before, vr ? 3 : 0);
    engine::Object::Destroy(&menu.node());
    world.Step();
  }
}

// The demo has no rides here: each ride request shows as the service's one error for it.
TEST_F(MainMenuTest, TheMainScreensButtonsAreWiredOnceAndHandOverToTheSaveGame) {
  MainMenuInitializer& menu = Menu();
  MainScreenController& controller = *references->mainScreenController;
  const auto button = [&](const char* name) {
    return &engine::Node::Create(name, &references->mainScreen.screen->node()).AddComponent<engine::Button>();
  };
  auto& main = references->mainScreen;
  // The menu was already activated without these buttons, so they must be in place before
  // Loaded(), by the end of which they are wired.
  main.continueButton = button("Continue");
  main.replayButton = button("Replay");
  main.exitButton = button("Quit");
  Loaded();
  controller.Init();  // a second time changes nothing
  player->ContinueRide = 1;
  main.continueButton->Click();
  // The count proves the single wiring: a second listener from the repeated Init() would log the
  // same error twice.
  EXPECT_EQ(world.log().Matching("Unable to load ride <i>1</i>!").size(), 1u);
  references->replayScreen.rideButtons[1]->Click();
  EXPECT_EQ(world.log().Matching("Unable to load ride <i>2</i>!").size(), 1u);
  main.replayButton->Click();
  EXPECT_EQ(references->MainMenuHistory.TopScreen(), references->replayScreen.screen.Get());
  EXPECT_EQ(Roadmoor::SelectableGroup::SelectedGroup(), references->replayScreen.screen->SelectableGroup());
  EXPECT_FALSE(world.world().quitRequested());
  // The button asks through a dialog instead of quitting directly. With no dialog here the request
  // ends in one logged error, and the open screen stays as it was.
  main.exitButton->Click();
  EXPECT_EQ(world.log().Matching("No ModalWindowController").size(), 1u) << "the menu has no dialog";
  EXPECT_EQ(references->MainMenuHistory.TopScreen(), references->replayScreen.screen.Get());
  // Quitting without the dialog, which is the path that really sets the quit request.
  controller.QuitGame();
  world.Step();
  EXPECT_TRUE(world.world().quitRequested());
  Roadmoor::SelectableGroup::ExitSelectedGroup();
  (void)menu;
}

TEST_F(MainMenuTest, FadesInAfterASecondOfRealTimeThenByGameTime) {
  MainMenuInitializer& menu = Menu();
  engine::CanvasGroup& group = *menu.canvasGroup;
  engine::Time::SetTimeScale(0.0f);
  // These frames use up the delay, which runs on real time and so passes even at time scale 0.
  // What follows therefore measures the fade alone.
  world.Step(72 * 3);
  EXPECT_EQ(group.alpha, 0.0f);  // a stopped game keeps the menu invisible
  engine::Time::SetTimeScale(1.0f);
  world.Step(36);
  EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
  // Half the fade took 36 frames, so all of it takes about 72; 36 + 40 = 76 is just past the end,
  // where alpha has to be exactly 1.
  world.Step(40);
  EXPECT_EQ(group.alpha, 1.0f);
}

}  // namespace
}  // namespace Roadmoor
