/*
 * Checks which input actions RoadmoorPlayerActions switches on for a game input mode, how it
 * enumerates them in groups, and how it builds bindings for a platform. The name lists at the top
 * hold the expected groups in order, and the tests compare them with what the object yields and
 * with the enable calls a spy recorded. The Catalogue fixture joins a service, a spy middleware
 * and a fake action set, with Init before SetupBindings. The CatalogueSetup tests build their own
 * worlds, because they vary the platform or the service. The remaining tests check the static
 * action tables and the flags of each platform.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;

// Order matters in these lists, since the tests compare them element by element. This group also
// carries two actions that are not camera directions, and both of them count as skip input further
// down.
const Names kLookAround = {"cameraLookRight", "cameraLookLeft", "cameraLookUp",
                           "cameraLookDown",  "interaction",    "switchCursorLock"};
const Names kPlayerChoice = {"playerChoiceUp", "playerChoiceDown", "playerChoiceSelect"};
const Names kMenu = {"cancel", "pause"};
const Names kNavigation = {"navigationMoveLeft", "navigationMoveRight", "navigationMoveDown",
                           "navigationMoveUp",   "navigationSubmit",    "navigationCancel"};
const Names kLookAt = {"lookAtRotateLeft", "lookAtRotateRight", "lookAtRotateUp", "lookAtRotateDown",
                       "lookAtEnableRotation"};
// Twenty-two names, a number that the size check of the Menu test relies on.
const Names kCheats = {"cheatsToggleCheatMenu",
                       "cheatsToggleUI",
                       "cheatsJumpToNextCheckpoint",
                       "cheatsSkipNode",
                       "cheatsFastForwardDriving",
                       "cheatsCycleQualitySettings",
                       "cheatsCycleFontScaling",
                       "cheatsSwitchCamera1",
                       "cheatsSwitchCamera2",
                       "cheatsSwitchToNextCamera",
                       "cheatsSwitchToPrevCamera",
                       "cheatsPauseEditor",
                       "cheatsIndex0",
                       "cheatsIndex1",
                       "cheatsIndex2",
                       "cheatsIndex3",
                       "cheatsIndex4",
                       "cheatsIndex5",
                       "cheatsIndex6",
                       "cheatsIndex7",
                       "cheatsIndex8",
                       "cheatsIndex9"};
// Kept apart from kCheats because a mode change switches the cheats but leaves these pointer
// actions as they were.
const Names kCheatPointer = {"cheatsPointerLeft", "cheatsPointerRight", "cheatsPointerUp",
                             "cheatsPointerDown", "cheatsPointerClick"};

// Reads names through the fake type, so the enumeration must yield FakeAction objects; the result
// of the cast is used without a test for null.
Names NamesOf(const PlayerActionEnumeration& actions) {
  Names names;
  for (IPlayerAction* a : actions) names.push_back(dynamic_cast<FakeAction*>(a)->name);
  return names;
}

class Catalogue : public ::testing::Test {
 protected:
  // The middleware and the platform flags are in place before SetupBindings runs, since the
  // bindings depend on the flags and the navigation actions are handed to the middleware at the
  // end.
  Catalogue() {
    service.SetInputMiddleware(&middleware);
    service.platformSupport.Init(GameInputPlatform::MouseKeyboardGamepad);
    actions.Init(service);
    actions.SetupBindings();
    // Drops the enable calls recorded during setup, so that a test's list begins with its own
    // calls.
    actions.spy->enables.clear();
  }

  // Must stay the first member: the references below are initialised from it, and members are
  // initialised in the order of their declaration.
  engine::testing::HeadlessWorld w;
  InputService& service = w.CreateWith<InputService>("InputService");
  SpyMiddleware& middleware = w.CreateWith<SpyMiddleware>("middleware");
  FakePlayerActions& actions = w.CreateWith<FakePlayerActions>("actions");
};

// Each mode change sets every group, on or off, rather than just the groups that differ. One call
// therefore records 6 + 3 + 2 + 6 + 5 + 22 names and then xboxLogin, 45 entries in all.
TEST_F(Catalogue, EachModeSwitchesTheGroupsInOrderThenXboxLogin) {
  struct Case {
    GameInputMode mode;
    // The columns stand in the order in which the groups are switched, which is also the order of
    // the expected list.
    bool lookAround, playerChoice, menu, navigation, lookAt, cheats, xboxLogin;
  };
  // Menu and LookAt differ in two columns: LookAt adds the look-at group and drops xboxLogin. None
  // switches all seven columns off.
  const Case cases[] = {
      {GameInputMode::Menu, false, false, true, true, false, true, true},
      {GameInputMode::LookAt, false, false, true, true, true, true, false},
      {GameInputMode::Gameplay, true, true, true, false, false, true, false},
      {GameInputMode::None, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Without this the calls of the previous mode would stand in front of the expected ones.
    actions.spy->enables.clear();
    actions.SetGameInputMode(c.mode);

    std::vector<std::pair<std::string, bool>> expected;
    const std::pair<const Names*, bool> groups[] = {{&kLookAround, c.lookAround},
                                                    {&kPlayerChoice, c.playerChoice},
                                                    {&kMenu, c.menu},
                                                    {&kNavigation, c.navigation},
                                                    {&kLookAt, c.lookAt},
                                                    {&kCheats, c.cheats}};
    // Flattens the groups into single calls. For Menu the list starts with six look-around names
    // paired with false, and "cancel" paired with true comes tenth.
    for (const auto& [names, state] : groups)
      for (const std::string& name : *names) expected.emplace_back(name, state);
    expected.emplace_back("xboxLogin", c.xboxLogin);
    // The match covers order and length, so a group switched twice or in another place fails as
    // well.
    EXPECT_THAT(actions.spy->enables, ElementsAreArray(expected));
  }
}

// Looks at the resulting state of the actions, where the test above looks at the calls that led to
// it.
TEST_F(Catalogue, MenuEnablesOnlyMenuNavigationCheatsAndXboxLogin) {
  actions.SetGameInputMode(GameInputMode::Menu);

  std::set<std::string> enabled = {"cancel", "pause", "xboxLogin"};
  enabled.insert(kNavigation.begin(), kNavigation.end());
  enabled.insert(kCheats.begin(), kCheats.end());
  // Walks the enabled and the disabled groups alike, so an action that wrongly stays on is caught
  // too.
  for (const Names* group : {&kLookAround, &kPlayerChoice, &kMenu, &kNavigation, &kLookAt, &kCheats})
    for (const std::string& name : *group)
      EXPECT_EQ(actions.Fake(name).enabled, enabled.contains(name)) << name;
  // A set drops duplicates, so the full sum of 31 also shows that no name occurs in two of the
  // enabled groups.
  EXPECT_EQ(enabled.size(), 2u + 6u + 22u + 1u);
}

// Goes from one mode straight to the next without None in between; the second call itself has to
// switch off what the first one left on.
TEST_F(Catalogue, GameplayThenLookAtTakesPlayerChoiceSelectAwayAndGivesNavigationBack) {
  actions.SetGameInputMode(GameInputMode::Gameplay);
  EXPECT_TRUE(actions.Fake("playerChoiceSelect").enabled);
  EXPECT_FALSE(actions.Fake("navigationSubmit").enabled);

  actions.SetGameInputMode(GameInputMode::LookAt);
  for (const std::string& name : kPlayerChoice) EXPECT_FALSE(actions.Fake(name).enabled) << name;
  for (const std::string& name : kNavigation) EXPECT_TRUE(actions.Fake(name).enabled) << name;
  // Cancel and pause are on in both modes, so the change must not lose them.
  EXPECT_TRUE(actions.Fake("cancel").enabled);
  EXPECT_TRUE(actions.Fake("pause").enabled);
}

TEST_F(Catalogue, ActionsOutsideTheModeTableKeepTheirState) {
  // One pointer action is switched off by hand, so the test sees both directions: an action that
  // was off stays off, and those that were on stay on.
  actions.Fake("cheatsPointerLeft").enabled = false;
  // Menu switches the cheats on and None switches them off again. The cheat menu action checked
  // next shows that the mode changes really ran.
  for (GameInputMode mode : {GameInputMode::Menu, GameInputMode::None}) actions.SetGameInputMode(mode);

  EXPECT_FALSE(actions.Fake("cheatsToggleCheatMenu").enabled);
  EXPECT_FALSE(actions.Fake("cheatsPointerLeft").enabled);
  for (const char* untouched : {"cheatsPointerRight", "cheatsPointerClick", "cheatsPointerScroll",
                                "genericSkipAction", "xboxCheatAchievement", "cameraLook", "navigationMove",
                                "dummyNavigationSubmit", "deviceTypeChangeAction"})
    EXPECT_TRUE(actions.Fake(untouched).enabled) << untouched;

  actions.spy->enables.clear();
  // The numbers 7 and -1 cause no enable call whatever, unlike None, which actively switches the
  // groups off.
  actions.SetGameInputMode(static_cast<GameInputMode>(7));
  actions.SetGameInputMode(static_cast<GameInputMode>(-1));
  EXPECT_THAT(actions.spy->enables, IsEmpty());
}

TEST_F(Catalogue, GroupsYieldInTableOrderAndEnumerateActionsChainsOnlyTheFiveMainGroups) {
  EXPECT_THAT(NamesOf(actions.EnumerateLookAroundActions()), ElementsAreArray(kLookAround));
  EXPECT_THAT(NamesOf(actions.EnumeratePlayerChoiceActions()), ElementsAreArray(kPlayerChoice));
  EXPECT_THAT(NamesOf(actions.EnumerateMenuActions()), ElementsAreArray(kMenu));
  EXPECT_THAT(NamesOf(actions.EnumerateNavigationActions()), ElementsAreArray(kNavigation));
  EXPECT_THAT(NamesOf(actions.EnumerateLookAtActions()), ElementsAreArray(kLookAt));
  EXPECT_THAT(NamesOf(actions.EnumerateCheatActions()), ElementsAreArray(kCheats));
  EXPECT_THAT(NamesOf(actions.EnumerateCheatPointerActions()), ElementsAreArray(kCheatPointer));
  // Skip input is picked from four groups: two look-around actions, both menu actions, submit and
  // cancel of the navigation, and the look-at rotation button. Directions, player choices and
  // cheats are not part of it.
  EXPECT_THAT(NamesOf(actions.EnumerateAnySkipInput()),
              ElementsAre("interaction", "switchCursorLock", "cancel", "pause", "navigationSubmit",
                          "navigationCancel", "lookAtEnableRotation"));

  // The last two flags add no actions of their own, so setting just these two gives an empty
  // enumeration.
  EXPECT_THAT(NamesOf(actions.EnumerateActions(false, false, false, false, false, true, true)), IsEmpty());
  // The third flag selects the menu group and the fifth the look-at group; the result keeps the
  // group order.
  EXPECT_THAT(NamesOf(actions.EnumerateActions(false, false, true, false, true, false, false)),
              ElementsAre("cancel", "pause", "lookAtRotateLeft", "lookAtRotateRight", "lookAtRotateUp",
                          "lookAtRotateDown", "lookAtEnableRotation"));
  // With every flag set the result is still the five main groups, 6 + 3 + 2 + 6 + 5 = 22 names,
  // without cheats or pointer actions.
  Names all;
  for (const Names* group : {&kLookAround, &kPlayerChoice, &kMenu, &kNavigation, &kLookAt})
    all.insert(all.end(), group->begin(), group->end());
  EXPECT_THAT(NamesOf(actions.EnumerateActions(true, true, true, true, true, true, true)),
              ElementsAreArray(all));
}

// EnableActions takes either a list of single actions or a list of enumerations. Both forms must
// pass the actions on in the order given, one enable call for each.
TEST_F(Catalogue, EnableActionsTakesListsAndEnumerationsInOrder) {
  actions.EnableActions(false, {actions.genericSkipAction.get(), actions.cheatsToggleCheatMenu.get()});
  actions.EnableActions(true, {actions.EnumerateMenuActions(), actions.EnumerateCheatPointerActions()});

  // Folds name and state into one word, so cancel switched on reads "cancel+" and one mismatch
  // shows both values.
  Names order;
  for (const auto& [name, state] : actions.spy->enables) order.push_back(name + (state ? "+" : "-"));
  EXPECT_THAT(order, ElementsAre("genericSkipAction-", "cheatsToggleCheatMenu-", "cancel+", "pause+",
                                 "cheatsPointerLeft+", "cheatsPointerRight+", "cheatsPointerUp+",
                                 "cheatsPointerDown+", "cheatsPointerClick+"));
}

TEST_F(Catalogue, InputPresentAsksOnlyTheFiveMainGroupsAndPressedAsksItsEnumerations) {
  EXPECT_FALSE(actions.IsAnyInputPresent());
  // A held cheat button or cheat pointer does not count as present input for the form without
  // arguments.
  actions.Fake("cheatsToggleCheatMenu").isPressed = true;
  actions.Fake("cheatsPointerClick").isPressed = true;
  EXPECT_FALSE(actions.IsAnyInputPresent());
  actions.Fake("lookAtEnableRotation").isPressed = true;
  EXPECT_TRUE(actions.IsAnyInputPresent());
  // The static form has no fixed groups and asks just the enumerations it is given, so here the
  // held cheat button is found.
  EXPECT_TRUE(RoadmoorPlayerActions::IsAnyInputPresent({actions.EnumerateCheatActions()}));

  EXPECT_FALSE(actions.WasAnyNavigationInputPressed());
  actions.Fake("navigationCancel").wasPressed = true;
  EXPECT_TRUE(actions.WasAnyNavigationInputPressed());
  // The pressed navigation action is not in the menu group, so the static form must answer no.
  EXPECT_FALSE(RoadmoorPlayerActions::WasAnyInputPressed({actions.EnumerateMenuActions()}));
}

TEST_F(Catalogue, SkipInputIsAnyKeyDownInTheFrameEvenWithTheSkipActionDisabled) {
  // Switched off first, to show that the key press below is noticed without the help of this
  // action.
  actions.Fake("genericSkipAction").enabled = false;
  // The press takes effect with the next step of the world, which is why the first check still
  // expects false.
  w.PressKey(engine::KeyCode::Q);
  EXPECT_FALSE(actions.WasSkipInputPressed()) << "not yet polled";
  w.Step();
  EXPECT_TRUE(actions.WasSkipInputPressed());
  EXPECT_TRUE(actions.WasSkipInputPressedOnValidDevice());
  // A key press counts for one frame, so the next step ends it.
  w.Step();
  EXPECT_FALSE(actions.WasSkipInputPressed());
  // No key press counts in this frame any more, so the positive answer comes from the action's own
  // pressed flag.
  actions.Fake("genericSkipAction").wasPressed = true;
  EXPECT_TRUE(actions.WasSkipInputPressedOnValidDevice());
}

// The trace holds the binding steps and the call to the middleware in one list, so their order
// relative to each other can be checked.
TEST(CatalogueSetup, BindingsFollowThePlatformsDeviceKindsThenNavigationGoesToTheDeviceLayer) {
  struct Case {
    GameInputPlatform platform;
    Names trace;
  };
  // The skip binding comes before any device, then the devices the platform supports, then
  // Finalize. TouchGamepad, for example, binds touch and gamepad and leaves out mouse, keyboard
  // and XR controller.
  const Case cases[] = {
      {GameInputPlatform::MouseKeyboardGamepad,
       {"CreateActions", "Skip", "Mouse", "Gamepad", "Keyboard", "Finalize", "SetNavigationActions"}},
      {GameInputPlatform::TouchGamepad,
       {"CreateActions", "Skip", "Touch", "Gamepad", "Finalize", "SetNavigationActions"}},
      {GameInputPlatform::Oculus,
       {"CreateActions", "Skip", "Mouse", "Gamepad", "Keyboard", "XRController", "Finalize",
        "SetNavigationActions"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    engine::testing::HeadlessWorld w;
    auto& service = w.CreateWith<InputService>("InputService");
    auto& middleware = w.CreateWith<SpyMiddleware>("middleware");
    auto& actions = w.CreateWith<FakePlayerActions>("actions");
    // Lets the middleware write into the actions' own list. This has to happen before
    // SetupBindings, or the final SetNavigationActions entry would not appear there.
    middleware.trace = &actions.trace;
    service.SetInputMiddleware(&middleware);
    service.platformSupport.Init(c.platform);

    actions.Init(service);
    actions.SetupBindings();

    EXPECT_THAT(actions.trace, ElementsAreArray(c.trace));
    EXPECT_THAT(actions.spy->calls, ElementsAre("Init"));
    // The middleware receives three navigation actions in a fixed order: move, submit, cancel.
    EXPECT_EQ(std::get<0>(middleware.navigation), actions.navigationMove);
    EXPECT_EQ(std::get<1>(middleware.navigation), actions.navigationSubmit);
    EXPECT_EQ(std::get<2>(middleware.navigation), actions.navigationCancel);
  }
}

// Two services exist, and just one of them is registered with the locator, so the pointer left
// after each call tells where it came from.
TEST(CatalogueSetup, DeinitLooksTheServiceUpAgainAndStopsTheMasterSet) {
  engine::testing::HeadlessWorld w;
  auto& locator = w.CreateWith<Tarnwick::Services::ServiceLocator>("locator");
  auto& first = w.CreateWith<InputService>("first");
  auto& registered = w.CreateWith<InputService>("registered");
  auto& actions = w.CreateWith<FakePlayerActions>("actions");
  locator.Register(registered);

  // Init keeps the service it is handed, although another one is registered.
  actions.Init(first);
  EXPECT_EQ(actions.inputService.Get(), &first);
  // Deinit replaces the pointer with the registered service, found through the locator, before the
  // test looks at the stopped master set.
  actions.Deinit();
  EXPECT_EQ(actions.inputService.Get(), &registered);
  EXPECT_THAT(actions.spy->calls, ElementsAre("Init", "Deinit"));
}

// Init is not called here, so the accessors have to answer without a service: no middleware, the
// platform Auto and no keyboard support.
TEST(CatalogueSetup, WithoutAServiceTheLayersReadAsNone) {
  engine::testing::HeadlessWorld w;
  auto& actions = w.CreateWith<FakePlayerActions>("actions");
  EXPECT_EQ(actions.inputMiddleware(), nullptr);
  EXPECT_EQ(actions.gameInputPlatform(), GameInputPlatform::Auto);
  EXPECT_FALSE(actions.platformSupport().PlatformSupportsKeyboard);
  actions.SetupBindings();  // no device layer to hand the navigation to
  // With no support flags set no device is bound, yet the actions are still created, given their
  // skip binding and finalised.
  EXPECT_THAT(actions.trace, ElementsAre("CreateActions", "Skip", "Finalize"));
}

// A set's insert reports false in its second value when the name is already there, which makes a
// repeated name fail at the entry that repeats it.
TEST(CatalogueTable, EveryFieldOnceWithItsOwnNames) {
  std::set<std::string> fields, displayNames;
  for (const auto& e : RoadmoorPlayerActions::ButtonActionTable()) {
    EXPECT_TRUE(fields.insert(std::string(e.fieldName)).second) << e.fieldName;
    EXPECT_TRUE(displayNames.insert(std::string(e.displayName)).second) << e.displayName;
  }
  // Goes into the same set as the buttons, so a two-axis action may not share a field name with a
  // button either.
  for (const auto& e : RoadmoorPlayerActions::TwoAxisActionTable())
    EXPECT_TRUE(fields.insert(std::string(e.fieldName)).second) << e.fieldName;
  // 59 buttons and 6 two-axis actions; the fields are distinct members, so no entry is a copy.
  EXPECT_EQ(RoadmoorPlayerActions::ButtonActionTable().size(), 59u);
  EXPECT_EQ(RoadmoorPlayerActions::TwoAxisActionTable().size(), 6u);
  const auto table = RoadmoorPlayerActions::ButtonActionTable();
  // Compares the fields themselves, since two entries with different names could still refer to
  // the same member. Starting at i + 1 compares each pair once and no entry with itself: 59 * 58 /
  // 2 = 1711 pairs.
  for (std::size_t i = 0; i < table.size(); ++i)
    for (std::size_t j = i + 1; j < table.size(); ++j)
      EXPECT_FALSE(table[i].field == table[j].field) << table[i].fieldName << " and " << table[j].fieldName;
}

TEST(GameInputPlatformSupport, EachPlatformSetsItsRowAndAutoKeepsTheFlags) {
  struct Case {
    GameInputPlatform platform;
    bool touch, mouse, gamepad, keyboard, xr, navigation;
  };
  const Case cases[] = {
      {GameInputPlatform::MouseKeyboardGamepad, false, true, true, true, false, false},
      {GameInputPlatform::Gamepad, false, false, true, false, false, true},
      {GameInputPlatform::GamepadKeyboard, false, false, true, true, false, true},
      {GameInputPlatform::Touch, true, false, false, false, false, false},
      {GameInputPlatform::TouchGamepad, true, false, true, false, false, false},
      {GameInputPlatform::AppleTV, false, false, true, false, false, true},
      {GameInputPlatform::Oculus, false, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    Roadmoor::GameInputPlatformSupport s;
    s.Init(GameInputPlatform::Touch);  // every row overwrites all eight flags
    s.Init(c.platform);
    EXPECT_EQ(s.GameInputPlatform, c.platform);
    EXPECT_EQ(s.PlatformSupportsTouch, c.touch);
    EXPECT_EQ(s.PlatformSupportsMouse, c.mouse);
    EXPECT_EQ(s.PlatformSupportsGamepad, c.gamepad);
    EXPECT_EQ(s.PlatformSupportsKeyboard, c.keyboard);
    EXPECT_EQ(s.PlatformSupportsXRController, c.xr);
    EXPECT_EQ(s.PlatformRequiresNavigation, c.navigation);
    // These two flags stay off on each of the seven platforms, AppleTV included.
    EXPECT_FALSE(s.PlatformSupportsSiriRemote);
    EXPECT_FALSE(s.PlatformRequiresCombinedCancelPauseButton);
  }
  // Init stores the values 0 and 8 as the platform but leaves the flags of the previous call in
  // place.
  for (int odd : {0, 8}) {
    Roadmoor::GameInputPlatformSupport s;
    // Oculus goes first because it is the one row that sets the XR flag, so a flag that is still
    // set must come from here.
    s.Init(GameInputPlatform::Oculus);
    s.Init(static_cast<GameInputPlatform>(odd));
    EXPECT_EQ(static_cast<int>(s.GameInputPlatform), odd);
    EXPECT_TRUE(s.PlatformSupportsXRController) << "flags kept";
    // Oculus leaves this flag off, so it is the forcing call that sets it.
    s.ForceNavigationRequiredSupported();
    EXPECT_TRUE(s.PlatformRequiresNavigation);
  }
}

}  // namespace
}  // namespace Roadmoor::testing
