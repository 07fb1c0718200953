// The ride's cheat menu: debug cameras, restarting the ride, the quality cycle, the virtual
// pointer over the runtime windows, and what it does without its parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/QualitySettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/InitServiceQueue.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "platform/GameplayCheatsController.h"
#include "tests/framework/settings/SettingsFixture.h"
#include "tests/presentation/cameras/CameraTestSupport.h"
#include "tests/ui/UIManagerTestSupport.h"
#include "ui/layout/ScrollRectNaviHelper.h"

namespace Roadmoor::testing {
namespace {

// A device layer whose mouse switch is remembered.
class CheatsMiddleware : public InputMiddleware_Dummy {
 public:
  void EnableMouse(bool state) override { IsMouseEnabled = state; }
};

// Extends the camera ride, so it works on that fixture's world, scene service, sound service and
// cameras. Only the input, scene and sound services are wired into the controller; the player
// service, settings, panels and canvases stay unset. A test that needs one assigns it, and the
// last CheatMenu test depends on them being absent.
class CheatMenu : public CameraRide {
 protected:
  // The members declared further down are built before this body runs, so the input service, the
  // actions, the middleware and the controller all exist by the time they are linked.
  CheatMenu() {
    input.SetPlayerActions(&actions);
    input.SetInputMiddleware(&middleware);
    cheats._inputService = &input;
    cheats._sceneService = scenes;
    cheats._soundService = sound;
  }

  // Presses the number key for one call of the handler.
  void PressNumber(const RoadmoorPlayerActions::Button& key, int offset) {
    // The handler reads the key state itself and its argument is only an offset. The press is
    // taken back right after the call, so it cannot leak into the next one.
    FakeActions::Of(key).wasPressed = true;
    cheats.SwitchToCameraIndex(offset);
    FakeActions::Of(key).wasPressed = false;
  }
  // Gives a dash when no main camera is registered, so a comparison fails with a readable value
  // instead of following a null pointer.
  [[nodiscard]] std::string Main() const {
    const RegisteredCamera* main = cameras->RegisteredMainCamera();
    return main ? main->node().name() : "-";
  }
  void DebugCameras() {
    // The indices are out of order on purpose of the check: the sorted order has to come from the
    // fetch. The camera with index -1 counts as no debug camera and must not appear in the map.
    for (const int index : {12, 3, -1, 7}) {
      RegisteredCamera& camera = Camera("Debug" + std::to_string(index));
      camera.debugCameraIndex = index;
    }
    w.Step();
    // The log is cleared after the fetch, so a later list of errors holds only what the test
    // itself caused.
    cheats.FetchDebugCameras();
    w.log().Clear();
  }

  InputService& input = w.CreateWith<InputService>("InputService");
  FakeActions& actions = w.CreateWith<FakeActions>("Actions");
  CheatsMiddleware& middleware = w.CreateWith<CheatsMiddleware>("Middleware");
  GameplayCheatsController& cheats = w.CreateWith<GameplayCheatsController>("CheatMenu");
};

TEST_F(CheatMenu, NumberKeysPickDebugCamerasByIndexPlusOffsetAndMissingOnesAreOneError) {
  DebugCameras();
  // The map leads from a camera's debug index to its place in the sorted list: 3 is at 0, 7 at 1
  // and 12 at 2.
  EXPECT_EQ(cheats._cameraIndexToSortedIndex, (std::map<int, int>{{3, 0}, {7, 1}, {12, 2}}));
  PressNumber(actions.cheatsIndex7, 0);
  EXPECT_EQ(Main(), "Debug7");
  EXPECT_EQ(cheats._currentSortedDebugCameraIndex, 1);
  // No camera has index 5, so this costs one error and leaves both the main camera and the log of
  // earlier switches as they were.
  PressNumber(actions.cheatsIndex5, 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Failed to find debug camera with index <i>5</i>!"});
  EXPECT_EQ(Main(), "Debug7");
  // Key 2 with offset 10 asks for index 12, which is how indices beyond a single digit are
  // reached.
  PressNumber(actions.cheatsIndex2, 10);
  EXPECT_EQ(Main(), "Debug12");
  w.log().Clear();
  cheats.SwitchToCameraIndex(3);  // no key: nothing, not even for the index 3 camera
  EXPECT_EQ(Main(), "Debug12");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CheatMenu, NextAndPreviousWrapAroundTheSortedCameras) {
  DebugCameras();
  // Starts at the last place, 2, so the very next step forward has to wrap to 0. Going back from 0
  // then wraps to 2, and a further step back reaches 1 without wrapping.
  PressNumber(actions.cheatsIndex2, 10);
  cheats.SwitchToNextCamera();
  EXPECT_EQ(Main(), "Debug3") << "after the third comes the first";
  cheats.SwitchToPrevCamera();
  EXPECT_EQ(Main(), "Debug12") << "before the first comes the third";
  cheats.SwitchToPrevCamera();
  EXPECT_EQ(Main(), "Debug7");
}

TEST_F(CheatMenu, WithoutDebugCamerasNextAndPreviousLogAndChangeNothing) {
  cheats._sceneService = scenes;
  // The fetch runs through the event here, with no debug camera present, so it also has to cope
  // with an empty list.
  scenes->onFinished.AddListener({&cheats, &GameplayCheatsController::FetchDebugCameras});
  scenes->onFinished.Invoke();
  scenes->onFinished.Invoke();  // the first call left the event
  // This camera has no debug index set and arrives after the fetch, so next and previous still
  // have nothing to switch to.
  Camera("Plain");
  w.log().Clear();
  cheats.SwitchToNextCamera();
  cheats.SwitchToPrevCamera();
  EXPECT_EQ(Errors(), (std::vector<std::string>{"No debug cameras registered!", "No debug cameras registered!"}));
  // An empty list has no length to wrap around, so the place must stay at 0.
  EXPECT_EQ(cheats._currentSortedDebugCameraIndex, 0);
}

TEST_F(CheatMenu, RestartRideLeavesOnceAndReloadsTheSetResettingTheRecordOnlyFromTheStart) {
  // The queue is given the scene service and five steps before a reload is asked for.
  w.CreateWith<Tarnwick::ServiceLoader::InitServiceQueue>("Queue").services = {scenes};
  w.Step(5);
  auto& player = w.CreateWith<Tarnwick::Persistence::PlayerService>("PlayerService");
  player._rides = {std::make_shared<Tarnwick::Services::SceneSet>(), std::make_shared<Tarnwick::Services::SceneSet>()};
  // Ride numbers count from 1 while the lists count from 0, so ride 2 is entry 1 in both the rides
  // and the progress records.
  player.SetCurrentRide(2);
  cheats._playerService = &player;
  // A reference into the save data: assigning a new list in the loop below changes what the player
  // service sees.
  auto& records = player.RunTimeSaveGameData().playerDataPerRide;
  std::vector<std::string> steps;
  // The quit event and the load write into the same list, which is what lets the test check their
  // order. The suffix is added if the load would wait for scene activation; the expected text
  // lacks it, so a held load fails the comparison.
  scenes->onSceneSetAction.AddListener(engine::Delegate<void(Tarnwick::Services::SceneSet*)>::Keyed(
      &steps, [&](Tarnwick::Services::SceneSet* set) {
        steps.push_back(std::string(set == player._rides[1].get() ? "load ride 2" : "load another") +
                        (scenes->waitForSceneActivationHandler.waitForActivation ? " held" : ""));
      }));
  for (const bool fromStart : {false, true}) {
    SCOPED_TRACE(fromStart);
    steps.clear();
    records = {std::make_shared<Tarnwick::Persistence::PlayerData>(), std::make_shared<Tarnwick::Persistence::PlayerData>()};
    // Copies the shared pointers, not the records. Comparing pointers later tells whether a record
    // was replaced, and the copy keeps the old ones alive so that a new record cannot get the same
    // address.
    const auto before = records;
    // The event is static and the loop subscribes in each pass, so earlier listeners are dropped
    // first.
    GameManager::OnQuitRide.Clear();
    GameManager::OnQuitRide.Add(engine::Delegate<void()>::Keyed(&steps, [&] { steps.push_back("quit"); }));
    cheats.RestartRide(fromStart);
    EXPECT_EQ(steps, (std::vector<std::string>{"quit", "load ride 2"}));
    EXPECT_EQ(records[1] != before[1], fromStart) << "the progress record is reset only from the start";
    EXPECT_EQ(records[0], before[0]);
  }
  // Without the player service there is no current scene set. The restart must stop before the
  // quit event, hence the empty list, and leave one log entry.
  cheats._playerService = nullptr;
  steps.clear();
  cheats.RestartRide(true);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(w.log().Matching("RestartRide: the current ride has no scene set to load").size(), 1u);
}

// A menu of one row (a button) holding a label graphic, the hierarchy and inspector panels
// side by side, and the virtual pointer.
class CheatPointer : public CheatMenu {
 protected:
  CheatPointer() {
    engine::Node& menu = w.CreateNode("Menu");
    menu.AddComponent<engine::RectTransform>();
    cheats._graphicRaycaster = &menu.AddComponent<engine::GraphicRaycaster>();
    engine::Node& row = w.CreateNode("Row", &menu);
    // The row has a button but no graphic of its own; the image on its child label is what a
    // raycast can hit.
    row.AddComponent<engine::RectTransform>().SetAnchoredPosition({300, 200});
    button = &row.AddComponent<engine::Button>();
    button->onClick.AddListener(engine::Delegate<void()>::Keyed(&clicks, [this] { ++clicks; }));
    engine::Node& label = w.CreateNode("Label", &row);
    label.AddComponent<engine::RectTransform>();
    label.AddComponent<engine::Image>();

    // Taking the position as the centre, the 200 by 400 panels cover x from -300 to -100 and from
    // 100 to 300, both with y from -200 to 200. The gap between them belongs to neither.
    cheats._runtimeHierarchyPanel = &Panel("Hierarchy", {-200, 0});
    cheats._runtimeInspectorPanel = &Panel("Inspector", {200, 0});
    // The helpers get no scroll view. One that is asked to scroll therefore logs this with its
    // name as context, and Scrolled uses that entry to tell which helper was called.
    cheats._runtimeHierarchyScrollHelper = &w.CreateWith<ScrollRectNaviHelper>("HierarchyHelper");
    cheats._runtimeInspectorScrollHelper = &w.CreateWith<ScrollRectNaviHelper>("InspectorHelper");

    engine::Node& pointer = w.CreateNode("Pointer");
    // Starts hidden, so a visible pointer after entering a window is the work of the controller.
    pointer.SetActive(false);
    cheats._virtualPointerTransform = &pointer.AddComponent<engine::RectTransform>();
    cheats._virtualPointerTransform->SetSizeDelta({10, 10});
    w.Step();
    w.log().Clear();
  }
  engine::RectTransform& Panel(const char* name, engine::Vector2 at) {
    auto& rect = w.CreateWith<engine::RectTransform>(name);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta({200, 400});
    return rect;
  }
  void PointAt(engine::Vector2 at) { cheats._virtualPointerTransform->SetAnchoredPosition(at); }
  // The helpers asked to scroll, by name.
  std::vector<std::string> Scrolled() {
    std::vector<std::string> helpers;
    for (const auto& entry : w.log().Matching("No scroll view set")) helpers.push_back(entry.context);
    // Emptying the log makes each call report only the scrolls since the one before.
    w.log().Clear();
    return helpers;
  }

  engine::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(CheatPointer, EnteringTheHierarchyShowsThePointerOnlyAfterGamepadOrKeyboardInput) {
  struct Case {
    InputSource last;
    bool shown;
  };
  const Case cases[] = {{InputSource::Mouse, false},
                        {InputSource::Touch, false},
                        {InputSource::Gamepad, true},
                        {InputSource::Keyboard, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.last));
    middleware.LastInputSource = c.last;
    // Both switches start off in each case, so their values after entering come from this call and
    // not from the previous case.
    middleware.IsMouseEnabled = false;
    FakeActions::Of(actions.cheatsPointerClick).enabled = false;
    cheats.EnterHierarchyWindow();
    EXPECT_EQ(cheats._virtualPointerTransform->node().activeSelf(), c.shown);
    EXPECT_EQ(middleware.IsMouseEnabled, c.shown);
    // Showing the pointer swaps the actions: pointer click goes on, while navigation submit and
    // the menu toggle go off. After mouse or touch input nothing is swapped.
    EXPECT_EQ(FakeActions::Of(actions.navigationSubmit).enabled, !c.shown);
    EXPECT_EQ(FakeActions::Of(actions.cheatsPointerClick).enabled, c.shown);
    EXPECT_EQ(FakeActions::Of(actions.cheatsToggleCheatMenu).enabled, !c.shown);
    // Leaving must work in all four cases, also where entering showed no pointer. The mouse
    // returns to off because that was its value before the window was entered.
    cheats.ExitHierarchyWindow();
    EXPECT_FALSE(cheats._virtualPointerTransform->node().activeSelf());
    EXPECT_FALSE(middleware.IsMouseEnabled) << "the mouse setting from before";
    EXPECT_TRUE(FakeActions::Of(actions.navigationSubmit).enabled);
    EXPECT_FALSE(FakeActions::Of(actions.cheatsPointerClick).enabled);
    EXPECT_TRUE(FakeActions::Of(actions.cheatsToggleCheatMenu).enabled);
  }
}

TEST_F(CheatPointer, AClickOnAChildReachesTheFirstParentWithAClickHandler) {
  // The click has to arrive both with an event system in the world and without one.
  for (const bool eventSystem : {true, false}) {
    SCOPED_TRACE(eventSystem);
    engine::EventSystem* events = eventSystem ? &w.CreateWith<engine::EventSystem>("EventSystem") : nullptr;
    w.Step();
    clicks = 0;
    PointAt({0, 0});
    cheats.ClickVirtualPointer();
    EXPECT_EQ(clicks, 0) << "nothing under the pointer";
    // This point is 40 right of and 40 below the row's position, over the label.
    PointAt({340, 160});
    cheats.ClickVirtualPointer();
    EXPECT_EQ(clicks, 1);
    // The one hit is the label. The click climbs from there to the button on the row, so the row
    // itself is not among the results.
    EXPECT_EQ(cheats._raycastResults.size(), 1u);
    // Destroyed and stepped before the next pass, which must run without an event system.
    if (events) engine::Object::Destroy(&events->node());
    w.Step();
  }
}

TEST_F(CheatPointer, TogglesFlipThePanelsAndEachGameCanvas) {
  cheats.ToggleRuntimeHierarchy();
  EXPECT_FALSE(cheats._runtimeHierarchyPanel->node().activeSelf());
  EXPECT_TRUE(cheats._runtimeInspectorPanel->node().activeSelf());
  cheats.ToggleRuntimeHierarchy();
  cheats.ToggleRuntimeInspector();
  EXPECT_TRUE(cheats._runtimeHierarchyPanel->node().activeSelf());
  EXPECT_FALSE(cheats._runtimeInspectorPanel->node().activeSelf());

  auto& hud = w.CreateWith<engine::Canvas>("Hud");
  auto& hidden = w.CreateWith<engine::Canvas>("Hidden");
  hidden.SetEnabled(false);
  // The null entry sits between two canvases to show that it is skipped and the one after it still
  // reached. Each canvas flips its own state: the enabled one goes off and the disabled one comes
  // on.
  cheats._uiCanvases = {&hud, nullptr, &hidden};
  cheats.ToggleGameUI();
  EXPECT_FALSE(hud.enabled());
  EXPECT_TRUE(hidden.enabled());
}

TEST_F(CheatPointer, AScrollGoesToTheWindowUnderThePointerOnly) {
  // Inside the inspector panel. Despite its name the handler serves both windows and picks the
  // helper by the pointer's position.
  PointAt({200, 100});
  cheats.ScrollRuntimeHierarchy(-1);
  EXPECT_EQ(Scrolled(), std::vector<std::string>{"InspectorHelper"});
  PointAt({-250, -150});
  cheats.ScrollRuntimeHierarchy(-1);
  EXPECT_EQ(Scrolled(), std::vector<std::string>{"HierarchyHelper"});
  // A height of 600 lies above both panels, which end at 200, so neither helper is called.
  PointAt({0, 600});
  cheats.ScrollRuntimeHierarchy(-1);
  EXPECT_TRUE(Scrolled().empty());
}

TEST_F(CheatMenu, WithoutItsPartsEachHandlerLogsOneErrorAndGoesOn) {
  using Handler = void (*)(GameplayCheatsController&);
  // Lambdas without captures convert to plain function pointers, so one table can hold them all.
  const Handler handlers[] = {
      [](GameplayCheatsController& c) { c.ToggleRuntimeHierarchy(); },
      [](GameplayCheatsController& c) { c.ToggleRuntimeInspector(); },
      [](GameplayCheatsController& c) { c.ToggleStatsOverlayStats(); },
      [](GameplayCheatsController& c) { c.ToggleStatsOverlayDevice(); },
      [](GameplayCheatsController& c) { c.ToggleDebugConsole(); },
      [](GameplayCheatsController& c) { c.CycleQualitySettings(); },
      [](GameplayCheatsController& c) { c.ResetAllAchievements(); },
      [](GameplayCheatsController& c) { c.ReportSecretAchievement(); },
      [](GameplayCheatsController& c) { c.ClickVirtualPointer(); },
      [](GameplayCheatsController& c) { c.ToggleVirtualPointer(true); },
  };
  for (const Handler handler : handlers) {
    // Cleared for each handler, so the count of one applies to that handler alone.
    w.log().Clear();
    handler(cheats);
    EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
  }
  // For these two no error is counted. They only have to return, one with a null canvas in its
  // list and one without panels or pointer.
  cheats._uiCanvases = {nullptr};
  cheats.ToggleGameUI();
  cheats.ScrollRuntimeHierarchy(1);
}

// Built on the settings fixture instead of the ride, because the test needs a settings service
// whose stored text can be read back.
class CheatQuality : public settings_testing::SettingsTest {};

TEST_F(CheatQuality, CyclingFromUltraGivesVeryLowAppliedAndNothingWritten) {
  auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  settings_testing::SettingsService& service = StartService();
  locator.Register(service);
  auto& cheats = world.CreateWith<GameplayCheatsController>("CheatMenu");
  cheats._settingsService = &service;
  using Level = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
  service.deviceCapabilities->minQualityLevel = Level::VERYLOW;  // every level allowed
  service.deviceCapabilities->maxQualityLevel = Level::ULTRA;
  service.Settings()->qualitySettings.qualityLevel = Level::ULTRA;
  // Taken before the cycling, to compare with the store afterwards: the new level is applied in
  // memory but not saved.
  const std::string stored = Stored();
  std::vector<Level> levels;
  int applied = 0;
  service.Settings()->OnApplyQualitySettings.AddListener(engine::Delegate<void()>::Keyed(&applied, [&] { ++applied; }));
  // Two calls cover both kinds of step: the wrap from the highest level to the lowest, then an
  // ordinary step up by one.
  for (int i = 0; i < 2; ++i) {
    cheats.CycleQualitySettings();
    levels.push_back(service.Settings()->qualitySettings.qualityLevel);
  }
  EXPECT_EQ(levels, (std::vector{Level::VERYLOW, Level::LOW}));
  EXPECT_EQ(applied, 2);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(Level::LOW));
  EXPECT_EQ(Stored(), stored);
}

}  // namespace
}  // namespace Roadmoor::testing
