/*
 * Clicks through a main menu built in code and checks which buttons show, which rides are usable
 * and how dialogs and the cancel input move the screen history. The fixture assembles services,
 * screens and buttons under an inactive root, switches it on and pushes the main screen, which is
 * therefore on top when a test begins. SaveGame sets the state that the controller decides by; a
 * test then calls UpdateButtonInteractability to refresh the buttons, or Init before it clicks
 * them. Whether a ride was played is read from the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/savegame/PlayerService.h"
#include "framework/savegame/SaveGameMetaData.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsData.h"
#include "framework/settings/SettingsService.h"
#include "input/InputService.h"
#include "ui/mainmenu/MainMenuReferences.h"
#include "ui/mainmenu/MainMenuScreen.h"
#include "ui/mainmenu/MainScreenController.h"
#include "ui/mainmenu/ReplayRideLock.h"
#include "ui/pause/ModalWindowController.h"

namespace Roadmoor::testing {
namespace {

using Tarnwick::Persistence::PlayerService;

// A main menu of six rides over a save game with no ride scene sets: a ride that is played
// shows as the service's one error for it.
class MainScreen : public ::testing::Test {
 protected:
  MainScreen() {
    engine::Node& services = world.CreateNode("Services");
    services.AddComponent<Tarnwick::Services::ServiceLocator>();
    player = &services.AddComponent<PlayerService>();
    input = &services.AddComponent<InputService>();
    Tarnwick::Services::ServiceLocator::Instance()->Register(*player);
    Tarnwick::Services::ServiceLocator::Instance()->Register(*input);
    player->RunTimeSaveGameData().saveMetaData = std::make_shared<Tarnwick::Persistence::SaveGameMetaData>();
    // Empty records are enough, since it is their number that makes ride 6 the last and a ride 7
    // one too many.
    player->_rides.resize(6);

    engine::Node& root = world.CreateNode("Menu");
    // Off until the references are filled in, so that whatever the components do on activation
    // finds a complete menu.
    root.SetActive(false);
    refs = &root.AddComponent<MainMenuReferences>();
    controller = &root.AddComponent<MainScreenController>();
    controller->_mainMenuReferences = refs;
    refs->mainScreen.screen = &Screen(root, "Main");
    for (auto* screen : {&refs->mainScreen, &refs->mainScreenMobile}) {
      // Only the desktop menu has a screen here. The mobile buttons hang directly under the root,
      // which lets the tests tell the two sets apart through their references.
      engine::Node& parent = screen->screen ? screen->screen->node() : root;
      screen->continueButton = &Button(parent, "Continue");
      screen->replayButton = &Button(parent, "Replay");
      screen->newGameButton = &Button(parent, "NewGame");
      screen->exitButton = &Button(parent, "Exit");
    }
    refs->replayScreen.screen = &Screen(root, "Replay");
    refs->replayScreen.screen->backButton = &Button(refs->replayScreen.screen->node(), "Back");
    for (int k = 0; k < 6; ++k) {
      engine::Button& ride = Button(refs->replayScreen.screen->node(), "Ride" + std::to_string(k + 1));
      auto& lock = ride.node().AddComponent<ReplayRideLock>();
      // Rides count from 1 and rideButtons from 0: the button at index 2 belongs to ride 3.
      lock.rideNum = k + 1;
      lock.targetImage = &ride.node().AddComponent<engine::Image>();
      refs->replayScreen.rideButtons.emplace_back(&ride);
    }
    MainMenuScreen& dialogScreen = Screen(root, "Dialog");
    refs->modalWindowController = &dialogScreen.node().AddComponent<ModalWindowController>();
    root.SetActive(true);
    // The bottom of the history. The tests expect to come back to this screen after each dialog.
    refs->MainMenuHistory.Push(refs->mainScreen.screen.Get());
  }

  MainMenuScreen& Screen(engine::Node& parent, const char* name) {
    engine::Node& node = engine::Node::Create(name, &parent);
    node.AddComponent<SelectableGroup>();
    return node.AddComponent<MainMenuScreen>();
  }
  engine::Button& Button(engine::Node& parent, std::string name) {
    return engine::Node::Create(std::move(name), &parent).AddComponent<engine::Button>();
  }
  // Puts the player into a given state without refreshing the menu, so a refresh has to follow.
  // ContinueRide becomes the ride after the last unlocked one: 2 unlocked gives 3, and 6 gives 7,
  // which is past the six rides and for which no continue button is expected.
  void SaveGame(bool started, int unlocked, bool justFinished) {
    auto& meta = player->RunTimeSaveGameData().saveMetaData;
    if (!meta) meta = std::make_shared<Tarnwick::Persistence::SaveGameMetaData>();
    meta->isGameStarted = started;
    player->SetUnlockedRides(unlocked);
    player->hasJustFinishedRide = justFinished;
    player->ContinueRide = unlocked + 1;
  }
  static bool Shown(const engine::Ref<engine::Button>& button) { return button->node().activeSelf(); }
  // One digit per ride button in order, so "110000" means that rides 1 and 2 can be clicked.
  [[nodiscard]] std::string Usable() const {
    std::string usable;
    for (const auto& ride : refs->replayScreen.rideButtons) usable += ride->interactable() ? '1' : '0';
    return usable;
  }
  MainMenuScreen* Top() const { return refs->MainMenuHistory.TopScreen(); }

  engine::testing::HeadlessWorld world;
  PlayerService* player = nullptr;
  InputService* input = nullptr;
  MainMenuReferences* refs = nullptr;
  MainScreenController* controller = nullptr;
};

TEST_F(MainScreen, TheSaveGameDecidesWhatIsShownAndWhichRidesAreUsable) {
  struct Case {
    const char* name;
    bool started;
    int unlocked;
    bool justFinished, unlockAll, disableContinue, disableReplay;
    bool continueShown, mobileContinueShown, replayShown;
    const char* usable;
  };
  // Ride 1 is usable even with nothing unlocked. A ride just finished opens the one after it, so 2
  // unlocked gives "111000" instead of "110000", and the unlock flag opens all six. The two
  // disabling flags act on the desktop buttons alone: the mobile continue button stays in that
  // row.
  const Case cases[] = {
      {"first start", false, 0, false, false, false, false, false, false, false, "100000"},
      {"ride 2 of 6 just finished", true, 2, true, false, false, false, true, true, true, "111000"},
      {"2 unlocked", true, 2, false, false, false, false, true, true, true, "110000"},
      {"all unlocked by the flag", true, 0, false, true, false, false, true, true, true, "111111"},
      {"desktop entries disabled", true, 2, false, false, true, true, false, true, false, "110000"},
      {"every ride unlocked", true, 6, false, false, false, false, false, false, true, "111111"},
  };
  // The cases share one controller, so each sets every flag, including those that are false.
  for (const Case& c : cases) {
    SaveGame(c.started, c.unlocked, c.justFinished);
    controller->SetUnlockAllRides(c.unlockAll);
    controller->_disableContinue = c.disableContinue;
    controller->_disableReplay = c.disableReplay;
    controller->UpdateButtonInteractability();
    EXPECT_EQ(Shown(refs->mainScreen.continueButton), c.continueShown) << c.name;
    EXPECT_EQ(Shown(refs->mainScreenMobile.continueButton), c.mobileContinueShown) << c.name;
    EXPECT_EQ(Shown(refs->mainScreen.replayButton), c.replayShown) << c.name;
    EXPECT_EQ(Usable(), c.usable) << c.name;
  }
}

// With 2 unlocked and just finished, ride 3 is the one to continue with and clears isReplay, while
// ride 2 sets it. Both are started from the replay screen's buttons, so the ride number decides
// and not the screen.
TEST_F(MainScreen, AfterRideTwoRideThreeContinuesAndRideTwoReplaysFromAFreshRecord) {
  SaveGame(true, 2, true);
  controller->Init();
  struct Case {
    int ride;
    bool replay;
  };
  for (const Case c : {Case{3, false}, Case{2, true}}) {
    // Cleared so that the message looked for can only come from this click.
    world.log().Clear();
    refs->replayScreen.rideButtons[static_cast<std::size_t>(c.ride - 1)]->Click();
    EXPECT_EQ(player->isReplay, c.replay) << c.ride;
    EXPECT_TRUE(world.log().Contains("Unable to load ride <i>" + std::to_string(c.ride) + "</i>!")) << c.ride;
  }
}

TEST_F(MainScreen, ARideButtonPastTheRidesFollowsTheRuleAndItsClickLoadsNothing) {
  engine::Button& extra = Button(refs->replayScreen.screen->node(), "Ride7");
  refs->replayScreen.rideButtons.emplace_back(&extra);
  SaveGame(true, 2, false);
  controller->UpdateButtonInteractability();
  EXPECT_FALSE(extra.interactable());
  // With all six unlocked and the last just finished, the rule of one more ride reaches 7, so the
  // extra button becomes usable although the player has no such ride.
  SaveGame(true, 6, true);
  controller->Init();
  EXPECT_TRUE(extra.interactable()) << "the ride after a just-finished one";
  // Remembered to show that the refused ride leaves the current one alone. The error is expected
  // exactly once.
  const int current = player->CurrentRide();
  extra.Click();
  EXPECT_EQ(world.log().Matching("Unable to load ride <i>7</i>!").size(), 1u);
  EXPECT_EQ(player->CurrentRide(), current) << "nothing is played";
}

TEST_F(MainScreen, LockedRidesAreTintedOnTheFirstFrameAndOnlyOnAChange) {
  SaveGame(true, 2, false);
  int locks = 0;
  auto& third = *refs->replayScreen.rideButtons[2]->node().GetComponent<ReplayRideLock>();
  // Ride 3 is locked at first and unlocked later, so its event shows both directions: one call for
  // the first frame's lock, none for the unlocking.
  third.onLock.AddListener(engine::Delegate<void()>::Keyed(&locks, [&] { ++locks; }));
  world.Step(2);
  for (int k = 0; k < 6; ++k) {
    const auto* lock = refs->replayScreen.rideButtons[static_cast<std::size_t>(k)]->node().GetComponent<ReplayRideLock>();
    EXPECT_EQ(lock->targetImage->color, k < 2 ? engine::Color(1, 1, 1, 1) : lock->lockedColor) << k;
  }
  // Two frames have passed but the event has fired once, so an unchanged lock isn't reported
  // again.
  EXPECT_EQ(locks, 1);
  player->SetUnlockedRides(3);
  world.Step(2);
  EXPECT_EQ(third.targetImage->color, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(locks, 1);
}

// The first click starts ride 1 directly. Once a game was started, the same button opens a dialog,
// and nothing is loaded until Yes is chosen.
TEST_F(MainScreen, NewGameAsksOnlyWhenAGameWasStarted) {
  SaveGame(false, 0, false);
  controller->Init();
  refs->mainScreen.newGameButton->Click();
  EXPECT_EQ(Top(), refs->mainScreen.screen.Get()) << "a first start has no dialog";
  EXPECT_TRUE(world.log().Contains("Unable to load ride <i>1</i>!"));

  SaveGame(true, 1, false);
  // The first start has logged the very message whose absence is checked next.
  world.log().Clear();
  refs->mainScreenMobile.newGameButton->Click();  // the mobile entry stands in for the desktop one
  ASSERT_EQ(Top(), refs->modalWindowController->mainMenuScreen.Get());
  EXPECT_FALSE(world.log().Contains("Unable to load ride"));
  refs->modalWindowController->No();
  EXPECT_EQ(Top(), refs->mainScreen.screen.Get());
  refs->mainScreen.newGameButton->Click();
  refs->modalWindowController->Yes();
  EXPECT_TRUE(world.log().Contains("Unable to load ride <i>1</i>!"));
  EXPECT_EQ(Top(), refs->mainScreen.screen.Get()) << "yes closes the dialog itself";
}

TEST_F(MainScreen, CancelDoesNothingOnTheStartScreenPopsADialogAndPressesABackButton) {
  controller->Init();
  // With the start screen alone on the history there is nothing to go back to, and it has to stay
  // there.
  input->onNavigationCancelPressed.Invoke();
  EXPECT_EQ(Top(), refs->mainScreen.screen.Get());
  refs->mainScreen.exitButton->Click();
  ASSERT_EQ(Top(), refs->modalWindowController->mainMenuScreen.Get());
  // The dialog is closed by cancel itself, with neither Yes nor No chosen.
  input->onNavigationCancelPressed.Invoke();
  EXPECT_EQ(Top(), refs->mainScreen.screen.Get());
  int backs = 0;
  // Counts clicks on the button itself, because the history alone couldn't tell a pressed back
  // button from a plain pop.
  refs->replayScreen.screen->backButton->onClick.AddListener(engine::Delegate<void()>::Keyed(&backs, [&] { ++backs; }));
  refs->mainScreen.replayButton->Click();
  ASSERT_EQ(Top(), refs->replayScreen.screen.Get());
  input->onNavigationCancelPressed.Invoke();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(Top(), refs->mainScreen.screen.Get()) << "the back button pops";
}

TEST_F(MainScreen, TheSpacerFollowsTheStoredFontScaleAndTheQualityWarningShowsOnce) {
  auto& settings = world.CreateWith<Tarnwick::Persistence::SettingsService>("Settings");
  settings.settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
  settings.settingsData->Init(Tarnwick::Persistence::DeviceCapabilities());
  // Registered in this test alone. The others run the same controller with no settings service to
  // be found.
  Tarnwick::Services::ServiceLocator::Instance()->Register(settings);
  engine::Node& spacer = world.CreateNode("Spacer");
  refs->mainScreen.spacer = &spacer;
  // The border lies between 6 and 7: from font scale index 7 on the spacer gives up its room.
  for (auto [index, shown] : {std::pair{7, false}, std::pair{6, true}, std::pair{5, true}}) {
    settings.settingsData->GetDeviceScreenSettings().fontScaleIdx = index;
    controller->UpdateButtonInteractability();
    EXPECT_EQ(spacer.activeSelf(), shown) << index;
  }

  settings.settingsData->qualitySettings.autoDetectWarning = true;
  controller->AutoDetectResult();
  ASSERT_EQ(Top(), refs->modalWindowController->mainMenuScreen.Get());
  // The warning is cleared as soon as the dialog opens, before an answer, which is why the second
  // call below finds nothing to show.
  EXPECT_FALSE(settings.settingsData->qualitySettings.autoDetectWarning);
  refs->modalWindowController->Yes();
  EXPECT_EQ(Top(), refs->mainScreen.screen.Get());
  controller->AutoDetectResult();
  EXPECT_EQ(Top(), refs->mainScreen.screen.Get()) << "a second call does nothing";
}

}  // namespace
}  // namespace Roadmoor::testing
