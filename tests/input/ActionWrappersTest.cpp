/*
 * Exercises three families of action wrappers that share the same interfaces: one over the devices
 * library, one over the engine's input actions, and a dummy one that only watches keys. The tests
 * script keys, sticks and gamepads, advance the headless world with Step(), and then read press
 * state, values, enabled state or the last device used. An action belongs to the family that made
 * it, and a set refuses one from elsewhere. The catalogue tests put a whole group of actions on
 * top, where the game input mode decides which of them are enabled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "InputTestSupport.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/input/actions/InputActionAsset.h"
#include "engine/testing/HeadlessWorld.h"
#include "input/InputService.h"
#include "input/NotSupportedException.h"
#include "input/devices/PlayerActionSet_Devices.h"
#include "input/dummy/PlayerActionOneAxis_Dummy.h"
#include "input/dummy/PlayerActionSet_Dummy.h"
#include "input/dummy/PlayerActionTwoAxis_Dummy.h"
#include "input/dummy/PlayerAction_Dummy.h"
#include "input/engine/InputMiddleware_Engine.h"
#include "input/engine/PlayerActionSet_Engine.h"
#include "input/engine/PlayerActionTwoAxis_Engine.h"
#include "input/engine/PlayerAction_Engine.h"

namespace Roadmoor::testing {
namespace {

using engine::GamepadControl;
using engine::InputScript;
using engine::KeyCode;
using ::testing::ElementsAreArray;

// "P" went down, "H" held, "R" went up, "-" nothing, joined when several hold at once.
std::string Seen(const IPlayerAction& a) {
  // The letters are added in a fixed order, so a press reads "PH" in its first frame, and a press
  // and release within one frame reads "PR".
  std::string s;
  if (a.WasPressed()) s += "P";
  if (a.IsPressed()) s += "H";
  if (a.WasReleased()) s += "R";
  return s.empty() ? "-" : s;
}

// --- devices family ---

class DevicesWrappers : public ::testing::Test {
 protected:
  // Init makes the library set that CreatePlayerAction needs, so each test can create actions at
  // once.
  DevicesWrappers() { set.Init(); }

  // Declared before set, so the world is built first and outlives it.
  engine::testing::HeadlessWorld w;
  PlayerActionSet_Devices set;
};

TEST_F(DevicesWrappers, ButtonPassesTheLibrarysStateThroughFrameByFrame) {
  auto interaction = set.CreatePlayerAction("Interaction");
  auto unbound = set.CreatePlayerAction("Unbound");
  PlayerActionSet_Devices::AddBindings(interaction.get(), std::vector{KeyCode::Return});
  // A second call adds to the bindings already there: Return still works in the frames below.
  PlayerActionSet_Devices::AddBindings(interaction.get(), std::vector{GamepadControl::Action1});
  EXPECT_TRUE(interaction->HasBindings());
  EXPECT_FALSE(unbound->HasBindings());

  std::vector<std::string> frames;
  InputScript::Hold(KeyCode::Return);
  for (int i = 0; i < 4; ++i) {
    // The release is scripted before the third step, so the four frames read as pressed, held,
    // released and idle.
    if (i == 2) InputScript::Release(KeyCode::Return);
    w.Step();
    frames.push_back(Seen(*interaction));
  }
  EXPECT_THAT(frames, ElementsAreArray({"PH", "H", "R", "-"}));
  EXPECT_EQ(set.LastDeviceClass(), InputDeviceClass::Keyboard);
}

TEST_F(DevicesWrappers, TwoAxisIsEnabledOnlyWhileItsFourDirectionsAre) {
  auto left = set.CreatePlayerAction("Left"), right = set.CreatePlayerAction("Right");
  auto down = set.CreatePlayerAction("Down"), up = set.CreatePlayerAction("Up");
  auto move = set.CreatePlayerActionTwoAxis(*left, *right, *down, *up);
  PlayerActionSet_Devices::AddBindings(left.get(), std::vector{GamepadControl::LeftStickLeft});
  PlayerActionSet_Devices::AddBindings(move.get(), std::vector{KeyCode::A});  // not a button: skipped
  PlayerActionSet_Devices::AddBindings(nullptr, std::vector{KeyCode::A});
  // The binding given to left belongs to that button alone and does not count as one of the
  // two-axis action.
  EXPECT_FALSE(move->HasBindings());

  set.EnablePlayerAction(up.get(), false);
  EXPECT_FALSE(move->IsEnabled()) << "three of four enabled";
  // Enabling the axis switches up back on, since the axis reads as enabled only with all four
  // directions on. Disabling it reaches each direction in the same way.
  set.EnablePlayerAction(move.get(), true);
  EXPECT_TRUE(move->IsEnabled());
  set.EnablePlayerAction(move.get(), false);
  for (const auto& d : {left, right, down, up}) EXPECT_FALSE(d->IsEnabled());

  set.EnablePlayerAction(move.get(), true);
  InputScript::AttachGamepad("Pad", "Gamepad", 3, 2);
  InputScript::MoveStick(engine::GamepadStick::Left, {-1.0f, 0.0f});
  w.Step();
  EXPECT_EQ(Seen(*move), "PH");
  EXPECT_EQ(move->Value(), engine::Vector2(-1.0f, 0.0f));
  // The stick is still pushed to the left, so the zero value below comes from the disabled
  // directions and not from the device.
  set.EnablePlayerAction(move.get(), false);
  w.Step();
  EXPECT_EQ(move->Value(), engine::Vector2(0.0f));
  EXPECT_FALSE(left->IsPressed());
}

TEST(DevicesSet, DeviceClassAndStyleOutsideTheKnownRangesReadUnknown) {
  struct Case {
    int deviceClass, deviceStyle;
    InputDeviceClass readClass;
    InputDeviceStyle readStyle;
  };
  // The rows sit at the edges of the known ranges: class 6 and style 22 are still translated,
  // while 7 and 23 read Unknown, as do class -1 and style 0. Numbers outside the ranges must not
  // be cast into enum values that do not exist.
  const Case cases[] = {
      {3, 19, InputDeviceClass::Controller, InputDeviceStyle::NintendoSwitch},
      {6, 22, InputDeviceClass::TouchScreen, InputDeviceStyle::Oculus},
      {1, 1, InputDeviceClass::Keyboard, InputDeviceStyle::Xbox360},
      {7, 23, InputDeviceClass::Unknown, InputDeviceStyle::Unknown},
      {-1, 0, InputDeviceClass::Unknown, InputDeviceStyle::Unknown},
  };
  for (const Case& c : cases) {
    // Packs both numbers into one, so class 3 with style 19 is reported as 319.
    SCOPED_TRACE(c.deviceClass * 100 + c.deviceStyle);
    engine::testing::HeadlessWorld w;
    PlayerActionSet_Devices set;
    set.Init();
    auto action = set.CreatePlayerAction("Interaction");
    PlayerActionSet_Devices::AddBindings(action.get(), std::vector{GamepadControl::Action1});
    InputScript::AttachGamepad("Pad", "Gamepad", c.deviceClass, c.deviceStyle);
    // The press makes the pad the device used last, which is what the set reports.
    InputScript::Press(GamepadControl::Action1);
    w.Step();
    ASSERT_TRUE(action->WasPressed());
    EXPECT_EQ(set.LastDeviceClass(), c.readClass);
    EXPECT_EQ(set.LastDeviceStyle(), c.readStyle);
  }
}

TEST(ActionSets, RefuseActionsOfAnotherFamilyOrNone) {
  engine::testing::HeadlessWorld w;
  PlayerActionSet_Devices devices;
  devices.Init();
  auto devicesButton = devices.CreatePlayerAction("Button");
  // One button can stand in for all four directions, because only the kind of wrapper matters in
  // this test.
  auto devicesMove =
      devices.CreatePlayerActionTwoAxis(*devicesButton, *devicesButton, *devicesButton, *devicesButton);
  PlayerActionSet_Dummy dummy;
  PlayerAction_Dummy dummyButton;
  PlayerActionSet_Engine engineSet(nullptr);
  auto asset = std::make_shared<engine::actions::InputActionAsset>("Asset");
  PlayerAction_Engine engineButton(asset->AddActionMap("Map")->AddAction("a"));

  EXPECT_THROW(devices.EnablePlayerAction(&dummyButton, true), NotSupportedException);
  EXPECT_THROW(devices.EnablePlayerAction(&engineButton, true), NotSupportedException);
  EXPECT_THROW(devices.EnablePlayerAction(nullptr, true), NotSupportedException);
  // Being of the right family is not enough here: ClearInputState takes a button and refuses the
  // set's own two-axis action.
  EXPECT_THROW(devices.ClearInputState(devicesMove.get()), NotSupportedException);
  EXPECT_THROW(devices.ClearInputState(nullptr), NotSupportedException);
  EXPECT_THROW(dummy.EnablePlayerAction(devicesButton.get(), true), NotSupportedException);
  EXPECT_THROW(dummy.EnablePlayerAction(nullptr, false), NotSupportedException);
  EXPECT_THROW(engineSet.EnablePlayerAction(nullptr, true), NotSupportedException);
  // The engine set tells the two mistakes apart: null gives NotSupportedException, while an action
  // of another family fails the cast itself. A caller that catches only the first type will miss
  // the second.
  EXPECT_THROW(engineSet.EnablePlayerAction(devicesButton.get(), true), std::bad_cast);

  devices.ClearInputState(devicesButton.get());
  // This set was built without an action map, so enabling a single action must work on the action
  // alone.
  engineSet.EnablePlayerAction(&engineButton, true);
  EXPECT_TRUE(engineButton.IsEnabled());
}

TEST(ActionSets, ADevicesSetBeforeInitHasNoLibrarySetToMakeActionsIn) {
  engine::testing::HeadlessWorld w;
  PlayerActionSet_Devices set;
  EXPECT_FALSE(set.IsEnabled());
  EXPECT_EQ(set.LastDeviceClass(), InputDeviceClass::Unknown);
  // Queries and clearing must cope with a missing library set, whereas creating an action has
  // nothing to work in and throws.
  set.ClearAllInputState();
  EXPECT_THROW(set.CreatePlayerAction("Early"), std::logic_error);
  set.Init();
  auto action = set.CreatePlayerAction("Late");
  EXPECT_TRUE(set.IsEnabled());
  // The test still holds the action while its library set goes away, so the wrapper has to answer
  // without it from here on.
  set.Deinit();
  EXPECT_FALSE(set.IsEnabled());
  EXPECT_FALSE(action->IsPressed()) << "outlives its library set";
}

// --- engine family ---

TEST(EngineWrapper, PressStateComesFromTheFramesOfItsNotifications) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, char>> notes;  // frame, 'P' performed or 'C' canceled
    std::vector<std::string> frames;          // what a reader sees in frames 0 (before the first) to 4
  };
  // The wrapper has to derive held and released from frames alone. Performed in frame 1 and
  // canceled in frame 3 reads "PH", "H", "R"; both in frame 2 read "PR", pressed and released but
  // never held.
  const Case cases[] = {
      {"never performed", {}, {"-", "-", "-", "-", "-"}},
      {"pressed and held until the release", {{1, 'P'}, {3, 'C'}}, {"-", "PH", "H", "R", "-"}},
      {"performed and canceled in one frame", {{2, 'P'}, {2, 'C'}}, {"-", "-", "PR", "-", "-"}},
      {"pressed again after a release", {{1, 'P'}, {2, 'C'}, {3, 'P'}}, {"-", "PH", "R", "PH", "H"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessWorld w;
    auto asset = std::make_shared<engine::actions::InputActionAsset>("Asset");
    auto action = asset->AddActionMap("Map")->AddAction("interaction");
    PlayerAction_Engine wrapper(action);
    // Read before any step, which gives frame 0; the loop adds the other four entries.
    std::vector<std::string> frames = {Seen(wrapper)};
    for (int frame = 1; frame <= 4; ++frame) {
      // The step comes first so that a notification falls in the frame it is listed for, and the
      // wrapper is read in that same frame. The events are raised by hand, so no binding or device
      // takes part.
      w.Step();
      for (const auto& [at, note] : c.notes)
        if (at == frame) (note == 'P' ? action->performed : action->canceled).Invoke({action.get(), {}});
      frames.push_back(Seen(wrapper));
    }
    EXPECT_THAT(frames, ElementsAreArray(c.frames));
  }
}

TEST(EngineWrapper, AKeyThroughItsMapAndTheBindingMask) {
  engine::testing::HeadlessWorld w;
  auto asset = std::make_shared<engine::actions::InputActionAsset>("Asset");
  auto map = asset->AddActionMap("Master ActionSet");
  auto action = map->AddAction("interaction");
  action->AddBinding({engine::Control::Of(KeyCode::Return), {"Keyboard"}});
  auto look = map->AddAction("cameraLook", engine::actions::InputAction::Type::Value);
  look->AddBinding(
      {engine::Control::Of(KeyCode::D), {"Keyboard"}, engine::actions::InputBinding::Part::Right});
  PlayerAction_Engine wrapper(action);
  PlayerActionTwoAxis_Engine lookWrapper(look);
  PlayerActionSet_Engine set(map);
  EXPECT_TRUE(wrapper.HasBindings());
  // Having bindings does not depend on being enabled; the action stays off until the set switches
  // on its map.
  EXPECT_FALSE(wrapper.IsEnabled());

  set.EnableAllPlayerActions(true);
  EXPECT_TRUE(set.IsEnabled());
  // Press lasts for one frame, so the next step already shows the release, while Hold keeps D down
  // until the end of the test.
  InputScript::Press(KeyCode::Return);
  InputScript::Hold(KeyCode::D);
  w.Step();
  EXPECT_EQ(Seen(wrapper), "PH");
  EXPECT_EQ(lookWrapper.Value(), engine::Vector2(1.0f, 0.0f));
  w.Step();
  EXPECT_EQ(Seen(wrapper), "R");

  // Only bindings of the Gamepad group pass the mask. Both bindings here are in the Keyboard
  // group, so the new press goes unseen and D, though still held, reads zero.
  map->SetBindingMask(std::vector<std::string>{"Gamepad"});
  InputScript::Press(KeyCode::Return);
  w.Step();
  EXPECT_EQ(Seen(wrapper), "-") << "masked out";
  EXPECT_EQ(lookWrapper.Value(), engine::Vector2(0.0f));

  set.EnableAllPlayerActions(false);
  EXPECT_FALSE(set.IsEnabled());
}

TEST(EngineSet, KeepsTheRowOfTheDeviceThatTriggeredAnActionOnceStarted) {
  engine::testing::HeadlessWorld w;
  auto asset = std::make_shared<engine::actions::InputActionAsset>("Asset");
  auto map = asset->AddActionMap("Master ActionSet");
  auto action = map->AddAction("interaction");
  action->AddBinding({engine::Control::Of(KeyCode::Return), {"Keyboard"}});
  action->AddBinding({engine::Control::Of(GamepadControl::Action1), {"Gamepad"}});
  PlayerActionSet_Engine set(map);
  set.EnableAllPlayerActions(true);
  const int pad = InputScript::AttachGamepad("Pad", "XInputController", 3, 2);

  InputScript::Press(KeyCode::Return);
  // Two steps let the key go down and come up again, so the next Press is a fresh one.
  w.Step(2);
  EXPECT_EQ(set.LastDeviceClass(), InputDeviceClass::Unknown) << "not started: tracks nothing";

  set.Init();
  InputScript::Press(KeyCode::Return);
  w.Step(2);
  EXPECT_EQ(set.LastDeviceClass(), InputDeviceClass::Unknown) << "no engine device layer: the default row";

  auto& layer = w.CreateWith<InputMiddleware_Engine>("layer");
  // The set looks up device rows through this static pointer, so without it the presses below
  // would still give the default row.
  InputMiddleware_Engine::Instance = &layer;
  const auto& device = engine::ScriptedDevice::ForCurrentWorld();
  layer.deviceMetaData[&device.keyboard()] = {InputDeviceClass::Keyboard, InputDeviceStyle::Unknown};
  // The rows are keyed by device address, and back() is the pad attached above.
  layer.deviceMetaData[device.devices().back()] = {InputDeviceClass::Controller, InputDeviceStyle::XboxOne};
  InputScript::Press(GamepadControl::Action1, pad);
  w.Step();
  EXPECT_EQ(set.LastDeviceClass(), InputDeviceClass::Controller);
  EXPECT_EQ(set.LastDeviceStyle(), InputDeviceStyle::XboxOne);
  InputScript::Press(KeyCode::Return);
  w.Step(2);
  EXPECT_EQ(set.LastDeviceClass(), InputDeviceClass::Keyboard);

  // Once stopped, the set ignores the pad press below and keeps the Keyboard row it read last.
  set.Deinit();
  InputScript::Press(GamepadControl::Action1, pad);
  w.Step();
  EXPECT_EQ(set.LastDeviceClass(), InputDeviceClass::Keyboard);
  // The static pointer outlives this world, so it is cleared before the layer it names is
  // destroyed.
  InputMiddleware_Engine::Instance = nullptr;
}

TEST(EngineLayer, NavigationActionsMustBeTheEngineFamilys) {
  engine::testing::HeadlessWorld w;
  auto& layer = w.CreateWith<InputMiddleware_Engine>("layer");
  auto asset = std::make_shared<engine::actions::InputActionAsset>("Asset");
  auto map = asset->AddActionMap("Map");
  auto move = std::make_shared<PlayerActionTwoAxis_Engine>(map->AddAction("navigationMove"));
  auto submit = std::make_shared<PlayerAction_Engine>(map->AddAction("navigationSubmit"));
  // One button wrapper fills both button slots; the calls below show that a null or a dummy
  // wrapper in a slot is refused.
  layer.SetNavigationActions(move, submit, submit);
  EXPECT_THROW(layer.SetNavigationActions(nullptr, submit, submit), NotSupportedException);
  EXPECT_THROW(layer.SetNavigationActions(move, std::make_shared<PlayerAction_Dummy>(), submit),
               NotSupportedException);
  // A null device is a valid question here and gets the Unknown row.
  EXPECT_EQ(layer.GetDeviceMetaData(nullptr).deviceClass, InputDeviceClass::Unknown);
}

// --- dummy family ---

TEST(DummyWrappers, AKeylessActionNeverPressesAndACheatKeyOnlyOnceEnabled) {
  engine::testing::HeadlessWorld w;
  PlayerActionSet_Dummy set;
  PlayerAction_Dummy keyless;
  PlayerAction_Dummy cheat(KeyCode::F1);
  PlayerActionOneAxis_Dummy axis(KeyCode::F1);
  PlayerActionTwoAxis_Dummy move(KeyCode::F1);
  EXPECT_FALSE(set.IsEnabled());

  // This press comes before anything is enabled, so even the action with the matching key must
  // stay silent.
  InputScript::Press(KeyCode::F1);
  w.Step();
  EXPECT_EQ(Seen(cheat), "-") << "disabled when made";
  w.Step();  // F1 comes up

  for (IPlayerAction* a : std::initializer_list<IPlayerAction*>{&keyless, &cheat, &axis, &move})
    set.EnablePlayerAction(a, true);
  InputScript::Press(KeyCode::F1);
  // Pressing None makes sure that an action without a key does not match the empty key code.
  InputScript::Press(KeyCode::None);
  w.Step();
  EXPECT_EQ(Seen(cheat), "PH");
  EXPECT_EQ(Seen(axis), "PH");
  EXPECT_EQ(Seen(move), "PH");
  EXPECT_EQ(Seen(keyless), "-");
  // The axis wrappers take only their press state from the key; their values stay at zero while it
  // is down.
  EXPECT_EQ(axis.Value(), 0.0f);
  EXPECT_EQ(move.Value(), engine::Vector2(0.0f));
  // The cheat key is not reported as a binding, although it does trigger the action.
  EXPECT_FALSE(cheat.HasBindings());
}

TEST(DummyCatalogue, AModeSwitchTurnsPlayerChoiceSelectLikeAButton) {
  engine::testing::HeadlessWorld w;
  auto& service = w.CreateWith<InputService>("InputService");
  auto& actions = w.CreateWith<DummyPlayerActions>("actions");
  actions.Init(service);
  actions.SetupBindings();
  // SetupBindings leaves the action off; it is the mode switch that turns it on and off.
  EXPECT_FALSE(actions.playerChoiceSelect->IsEnabled());

  actions.SetGameInputMode(GameInputMode::Gameplay);
  EXPECT_TRUE(actions.playerChoiceSelect->IsEnabled());
  EXPECT_TRUE(actions.playerChoiceUp->IsEnabled());
  actions.SetGameInputMode(GameInputMode::LookAt);
  EXPECT_FALSE(actions.playerChoiceSelect->IsEnabled());
  EXPECT_FALSE(actions.cameraLook->IsEnabled()) << "not touched by the mode";
}

// --- the catalogue over the devices family ---

TEST(DevicesCatalogue, APushedStickIsInputPresentInMenuButAHeldCheatIsNot) {
  engine::testing::HeadlessWorld w;
  auto& service = w.CreateWith<InputService>("InputService");
  auto& actions = w.CreateWith<DevicesPlayerActions>("actions");
  actions.Init(service);
  actions.SetupBindings();
  // One stick direction is bound in three groups of actions, so whether a push counts as input
  // depends on the group the mode has enabled.
  for (const auto& button : {actions.navigationMoveLeft, actions.cameraLookLeft, actions.lookAtRotateLeft})
    PlayerActionSet_Devices::AddBindings(button.get(), std::vector{GamepadControl::LeftStickLeft});
  PlayerActionSet_Devices::AddBindings(actions.cheatsToggleCheatMenu.get(), std::vector{KeyCode::F1});
  InputScript::AttachGamepad("Pad", "Gamepad", 3, 0);

  // With the stick at rest no mode may report input. The loop ends in None, which is why Menu is
  // selected again afterwards.
  for (GameInputMode mode :
       {GameInputMode::Menu, GameInputMode::LookAt, GameInputMode::Gameplay, GameInputMode::None}) {
    actions.SetGameInputMode(mode);
    w.Step();
    EXPECT_FALSE(actions.IsAnyInputPresent()) << static_cast<int>(mode);
  }

  actions.SetGameInputMode(GameInputMode::Menu);
  InputScript::MoveStick(engine::GamepadStick::Left, {-0.8f, 0.0f});
  w.Step();
  EXPECT_TRUE(actions.IsAnyInputPresent());
  // Only navigationMoveLeft was given a binding, so the two-axis action gets its press from that
  // direction.
  EXPECT_TRUE(actions.navigationMove->IsPressed());
  EXPECT_FALSE(actions.cameraLookLeft->IsPressed()) << "look-around is off in Menu";

  // The stick returns to the centre first, because it would otherwise count as input and hide the
  // result for the cheat key.
  InputScript::MoveStick(engine::GamepadStick::Left, {0.0f, 0.0f});
  InputScript::Hold(KeyCode::F1);
  w.Step();
  // The key does reach its action, so the false below means that cheats are left out of the check,
  // not that the press was missed.
  EXPECT_TRUE(actions.cheatsToggleCheatMenu->IsPressed());
  EXPECT_FALSE(actions.IsAnyInputPresent());
}

}  // namespace
}  // namespace Roadmoor::testing
