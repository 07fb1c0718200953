// The devices back-end pair: the device layer over the gamepad-and-touch library and the
// catalogue that binds its actions, started as the input service starts them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventSystem.h"
#include "input/InputService.h"
#include "input/InputTypes.h"
#include "input/NotSupportedException.h"
#include "input/devices/InputMiddleware_Devices.h"
#include "input/devices/RoadmoorPlayerActions_Devices.h"
#include "input/engine/InputMiddleware_Engine.h"

namespace Roadmoor::testing {
namespace {

using engine::Control;
using engine::GamepadControl;
using engine::InputScript;
using engine::KeyCode;
using engine::MouseControl;
using engine::devices::AnalogTarget;
using engine::devices::ButtonTarget;
using ::testing::ElementsAre;

// Puts the device layer, the library's managers, the UI module and the action catalogue into one
// world and drives them without InitService. Start replays the start-up by hand, Frame advances
// the engine and then polls the layer, and source changes collect in sources for the tests to
// read.
class DevicesBackEnd : public ::testing::Test {
 protected:
  DevicesBackEnd() {
    RegisterInputTypes();
    layer.OnLastInputSourceChanged +=
        engine::Delegate<void(InputSource)>([this](InputSource s) { sources.push_back(s); });
  }

  // The input service's start-up: the layer, the platform, the catalogue, then touch, mouse
  // and navigation per platform and the mode Menu.
  void Start(GameInputPlatform platform) {
    // Init is a coroutine that switches the library on with the second frame, so two steps must
    // pass before the rest of the start-up relies on it.
    service.StartRoutine(layer.Init());
    w.Step(2);
    // The platform must be known before SetupBindings, because the bindings and the touch targets
    // depend on it.
    service._gameInputPlatform = platform;
    service.platformSupport.Init(platform);
    service.SetInputMiddleware(&layer);
    actions.Init(service);
    actions.SetupBindings();
    layer.EnableTouch(service.platformSupport.PlatformSupportsTouch);
    layer.EnableMouse(service.platformSupport.PlatformSupportsMouse);
    // Navigation starts as the opposite of touch, so TouchGamepad begins with navigation off and
    // MouseKeyboardGamepad with it on.
    layer.EnableNavigation(!service.platformSupport.PlatformSupportsTouch);
    actions.SetGameInputMode(GameInputMode::Menu);
    // Start-up itself raises a source change, so the list is emptied and then holds what the
    // test's own input caused.
    sources.clear();
  }

  // A frame with the service's per-frame call.
  void Frame(int frames = 1) {
    // The engine steps first so that UpdateState sees this frame's input; the other way round the
    // layer would lag a frame behind.
    for (int i = 0; i < frames; ++i) {
      w.Step();
      layer.UpdateState();
    }
  }

  [[nodiscard]] bool TouchProcessingOn() const {
    return !layer.IsNavigationEnabled && module.allowTouchInput &&
           touchTrack.target == AnalogTarget::LeftStick && touchTrack.tapTarget == ButtonTarget::Action1;
  }
  // This is not the negation of TouchProcessingOn. A half-finished switch makes both return false,
  // so a test asking for either one notices it. The touch manager's own state is part of this
  // check alone.
  [[nodiscard]] bool TouchProcessingOff() const {
    return layer.IsNavigationEnabled && !module.allowTouchInput && touchTrack.target == AnalogTarget::None &&
           touchTrack.tapTarget == ButtonTarget::None && !touchManager.enabled();
  }

  // Members are built in this order, and later ones need earlier ones: the managers hang below the
  // layer's node and the touch track below the touch manager's.
  engine::testing::HeadlessWorld w;
  engine::EventSystem& eventSystem = w.CreateWith<engine::EventSystem>("EventSystem");
  engine::devices::DevicesInputModule& module =
      eventSystem.node().AddComponent<engine::devices::DevicesInputModule>();
  InputService& service = w.CreateWith<InputService>("InputService");
  InputMiddleware_Devices& layer = w.CreateWith<InputMiddleware_Devices>("InputMiddleware");
  engine::devices::DevicesManager& manager =
      w.CreateNode("DevicesManager", &layer.node()).AddComponent<engine::devices::DevicesManager>();
  engine::devices::TouchManager& touchManager =
      w.CreateNode("TouchManager", &layer.node()).AddComponent<engine::devices::TouchManager>();
  engine::devices::TouchTrackControl& touchTrack =
      w.CreateNode("TouchTrack", &touchManager.node()).AddComponent<engine::devices::TouchTrackControl>();
  RoadmoorPlayerActions_Devices& actions = w.CreateWith<RoadmoorPlayerActions_Devices>("PlayerActions");
  std::vector<InputSource> sources;
};

TEST_F(DevicesBackEnd, StartKeepsTheLibraryOffForTwoFramesThenFollowsAttachedGamepads) {
  auto& enforce = layer.node().AddComponent<EnforceDisabledComponents>();
  // These are the components held off during start-up; Init has to set stopDisabling, or they
  // would not stay on afterwards.
  enforce.behaviours = {&manager, &touchManager};
  layer.disabledComponents = &enforce;
  std::vector<std::string> attached;
  layer.OnDeviceAttached +=
      engine::Delegate<void(const std::string&)>([&](const std::string& n) { attached.push_back(n); });

  // Init is started directly and not through Start, because the test looks at the state before,
  // between and after the two frames. The first part of Init runs inside this call, so the library
  // is off before a frame has passed.
  service.StartRoutine(layer.Init());
  EXPECT_FALSE(manager.enabled());
  EXPECT_FALSE(touchManager.enabled());
  w.Step();
  EXPECT_FALSE(manager.enabled());
  // This pad arrives while the library is still off, so no attach event is raised for it, yet it
  // appears in the list of devices later.
  InputScript::AttachGamepad("Early Pad", "Gamepad", 3, 0);
  w.Step();
  EXPECT_TRUE(manager.enabled());
  EXPECT_TRUE(touchManager.enabled());
  EXPECT_TRUE(enforce.stopDisabling);
  EXPECT_THAT(sources, ElementsAre(InputSource::Unknown));

  InputScript::AttachGamepad("Pad One", "XInputController", 3, 2);
  EXPECT_THAT(attached, ElementsAre("Pad One")) << "the library was off when the first came";
  EXPECT_THAT(layer.EnumerateAllAttachedDevices(), ElementsAre("Early Pad", "Pad One"));
  layer.ExcludedDevices = {"Pad One"};
  // Names match by substring, and the second argument applies the exclusion list. One fits Pad One
  // alone, which is excluded, so it is found with false and not with true. Pad is still found with
  // true because Early Pad also contains it.
  EXPECT_TRUE(layer.IsDeviceAttached("One", false));
  EXPECT_FALSE(layer.IsDeviceAttached("One", true));
  EXPECT_TRUE(layer.IsDeviceAttached("Pad", true));
  EXPECT_FALSE(layer.IsDeviceAttached("pad", false)) << "ordinal: case counts";
}

TEST_F(DevicesBackEnd, OnATouchPlatformTouchAndAnotherDeviceTakeTurns) {
  Start(GameInputPlatform::TouchGamepad);
  InputScript::AttachGamepad("Pad", "Gamepad", 3, 0);
  ASSERT_FALSE(layer.IsNavigationEnabled);

  InputScript::HoldTouch(1, {100.0f, 100.0f});
  Frame();
  EXPECT_EQ(layer.LastInputSource, InputSource::Touch);
  EXPECT_TRUE(TouchProcessingOn());

  // Touch counts in the frame after the last one too; the pad wins from the second frame on.
  InputScript::ReleaseTouch(1);
  Frame(2);
  InputScript::Hold(GamepadControl::DPadUp);
  Frame();
  EXPECT_EQ(layer.LastInputSource, InputSource::Gamepad);
  EXPECT_TRUE(TouchProcessingOff());

  // The pad is let go for a frame before the tap, since a device in use at the moment of a touch
  // would keep the source, as the last part of this test shows.
  InputScript::Release(GamepadControl::DPadUp);
  Frame();
  InputScript::Tap(1, {10.0f, 10.0f});
  Frame();
  EXPECT_EQ(layer.LastInputSource, InputSource::Touch);
  EXPECT_TRUE(TouchProcessingOn());

  // Two frames without a touch let the frame after the last touch run out, so the pad can take
  // over again.
  Frame(2);
  InputScript::Hold(GamepadControl::DPadUp);
  Frame();
  ASSERT_EQ(layer.LastInputSource, InputSource::Gamepad);
  InputScript::HoldTouch(2, {50.0f, 50.0f});
  Frame();
  EXPECT_EQ(layer.LastInputSource, InputSource::Gamepad) << "a device in use at the moment of a touch wins";
  EXPECT_EQ(sources.back(), InputSource::Gamepad);
}

TEST_F(DevicesBackEnd, WithoutTouchTheKindOfBindingGivesTheSource) {
  Start(GameInputPlatform::MouseKeyboardGamepad);
  InputScript::HoldTouch(1, {1.0f, 1.0f});
  Frame(3);
  EXPECT_TRUE(sources.empty()) << "UpdateState does nothing while touch is off";
  InputScript::ReleaseTouch(1);

  // Neighbouring rows have different sources, so each press must cause a real change and a value
  // left from the row before cannot pass. Keyboard comes back at the end to show that the change
  // works in that direction too.
  const struct {
    KeyCode press;
    InputSource source;
  } cases[] = {{KeyCode::Return, InputSource::Keyboard},
               {KeyCode::Mouse1, InputSource::Mouse},
               {KeyCode::JoystickButton0, InputSource::Gamepad},
               {KeyCode::Escape, InputSource::Keyboard}};
  for (const auto& c : cases) {
    InputScript::Press(c.press);
    Frame(2);
    EXPECT_EQ(layer.LastInputSource, c.source) << static_cast<int>(c.press);
    EXPECT_EQ(sources.back(), c.source);
  }
  EXPECT_TRUE(layer.IsNavigationEnabled);
}

// A null action or one of another wrapper type fails the cast and gives false, the same answer as
// an action without such a binding. A false result therefore needs a positive check beside it.
bool HasKind(const IPlayerAction* action, Control::Kind kind) {
  const auto* devices = dynamic_cast<const PlayerAction_Devices*>(action);
  if (!devices) return false;
  for (const auto& b : devices->wrappedPlayerAction->bindings())
    if (b.control.kind == kind) return true;
  return false;
}

TEST_F(DevicesBackEnd, TouchGamepadBindsNoKeyboardOrMouseButTheSkipActionKeepsItsMouseButtons) {
  Start(GameInputPlatform::TouchGamepad);
  for (const auto& e : RoadmoorPlayerActions::ButtonActionTable()) {
    // The skip action is left out by comparing member pointers, because it keeps its mouse buttons
    // on this platform and is checked after the loop.
    if (e.field == &RoadmoorPlayerActions::genericSkipAction) continue;
    EXPECT_FALSE(HasKind((actions.*e.field).get(), Control::Kind::Key)) << e.fieldName;
    EXPECT_FALSE(HasKind((actions.*e.field).get(), Control::Kind::Mouse)) << e.fieldName;
  }
  EXPECT_TRUE(HasKind(actions.genericSkipAction.get(), Control::Kind::Mouse));
  // Shows that bindings were set up at all; the loop above would also pass for a catalogue without
  // any.
  EXPECT_TRUE(actions.interaction->HasBindings());
}

TEST_F(DevicesBackEnd, SkipBindingsAndTouchTargetsPerPlatform) {
  using P = GameInputPlatform;
  const struct {
    P platform;
    AnalogTarget drag;
    ButtonTarget tap;
  } cases[] = {{P::MouseKeyboardGamepad, AnalogTarget::None, ButtonTarget::None},
               {P::Gamepad, AnalogTarget::None, ButtonTarget::None},
               {P::GamepadKeyboard, AnalogTarget::None, ButtonTarget::None},
               {P::AppleTV, AnalogTarget::None, ButtonTarget::None},
               {P::Touch, AnalogTarget::LeftStick, ButtonTarget::Action1},
               {P::TouchGamepad, AnalogTarget::LeftStick, ButtonTarget::Action1},
               {P::Oculus, AnalogTarget::LeftStick, ButtonTarget::None}};  // left as it was
  for (const auto& c : cases) {
    // Each platform gets a fresh world, so bindings and targets from the row before cannot leak
    // in. The local names hide the fixture's members.
    engine::testing::HeadlessWorld world;
    auto& service = world.CreateWith<InputService>("InputService");
    auto& layer = world.CreateWith<InputMiddleware_Devices>("InputMiddleware");
    auto& actions = world.CreateWith<RoadmoorPlayerActions_Devices>("PlayerActions");
    service.StartRoutine(layer.Init());
    // The starting pair of LeftStick and None differs from both results SetupBindings can write
    // here. Platforms without touch end with None and None, touch platforms with LeftStick and
    // Action1, and on Oculus the starting pair survives, which proves it was left alone.
    layer.touchDragTarget = AnalogTarget::LeftStick;
    layer.touchTapTarget = ButtonTarget::None;
    service.platformSupport.Init(c.platform);
    service._gameInputPlatform = c.platform;
    service.SetInputMiddleware(&layer);
    actions.Init(service);
    actions.SetupBindings();
    const auto& skip = dynamic_cast<PlayerAction_Devices&>(*actions.genericSkipAction).wrappedPlayerAction;
    // The skip action has 27 bindings on every platform in the table.
    EXPECT_EQ(skip->bindingCount(), 9 + 18) << static_cast<int>(c.platform);
    EXPECT_EQ(layer.touchDragTarget, c.drag) << static_cast<int>(c.platform);
    EXPECT_EQ(layer.touchTapTarget, c.tap) << static_cast<int>(c.platform);
    // EnableTouch is not called in this test, yet the flag must already agree with the platform
    // once the bindings are set up.
    EXPECT_EQ(layer.IsTouchEnabled, service.platformSupport.PlatformSupportsTouch);
    EXPECT_THAT(layer.playerActionSets, ElementsAre(actions.devicesActionSet()));
    EXPECT_EQ(layer.navigationMove, actions.navigationMove);
  }
}

TEST_F(DevicesBackEnd, PlayerChoiceUpAnswersToTheArrowKeyTheRightStickAndTheDPadWhileSelectStaysZero) {
  Start(GameInputPlatform::MouseKeyboardGamepad);
  // Start leaves the mode at Menu; the choice actions are tested in Gameplay.
  actions.SetGameInputMode(GameInputMode::Gameplay);
  InputScript::AttachGamepad("Pad", "Gamepad", 3, 0);
  const auto& up = dynamic_cast<PlayerAction_Devices&>(*actions.playerChoiceUp).wrappedPlayerAction;
  std::vector<Control> controls;
  for (const auto& b : up->bindings()) controls.push_back(b.control);
  EXPECT_THAT(controls, ElementsAre(Control::Of(KeyCode::UpArrow), Control::Of(GamepadControl::RightStickUp),
                                    Control::Of(GamepadControl::DPadUp)));

  InputScript::Hold(KeyCode::UpArrow);
  Frame();
  EXPECT_TRUE(actions.playerChoiceUp->WasPressed());
  // The key goes up in the same frame in which the stick moves up, so the action passes from one
  // binding to the other. That is why IsPressed is asked here and not WasPressed.
  InputScript::Release(KeyCode::UpArrow);
  InputScript::MoveStick(engine::GamepadStick::Right, {0.0f, 1.0f});
  Frame();
  EXPECT_TRUE(actions.playerChoiceUp->IsPressed());
  InputScript::MoveStick(engine::GamepadStick::Right, {0.0f, 0.0f});
  InputScript::Hold(GamepadControl::DPadUp);
  Frame(2);
  EXPECT_TRUE(actions.playerChoiceUp->IsPressed());
  // The two-axis action is enabled, so its zero value means that the D-pad held for up does not
  // feed it, not that it is switched off.
  EXPECT_TRUE(actions.playerChoiceSelect->IsEnabled());
  EXPECT_EQ(actions.playerChoiceSelect->Value(), engine::Vector2(0.0f));
  EXPECT_FALSE(actions.playerChoiceSelect->IsPressed());
}

TEST_F(DevicesBackEnd, NavigationOffHandsTheModuleTheLayersUnboundActions) {
  Start(GameInputPlatform::MouseKeyboardGamepad);
  const auto& move = dynamic_cast<PlayerActionTwoAxis_Devices&>(*actions.navigationMove);
  EXPECT_EQ(module.moveAction, move.wrappedPlayerActionTwoAxis);
  // The module is given the layer's own actions, which have no bindings, in place of the
  // catalogue's. It keeps valid actions to read, but no input reaches them.
  layer.EnableNavigation(false);
  EXPECT_EQ(module.moveAction, layer.dummyNavigationMove->wrappedPlayerActionTwoAxis);
  EXPECT_EQ(module.submitAction->name(), "Dummy Navigation Submit");
  EXPECT_EQ(module.cancelAction->bindingCount(), 0);
  // One unusable action is enough for a refusal: the first two are the catalogue's own, the third
  // is null.
  EXPECT_THROW(layer.SetNavigationActions(actions.navigationMove, actions.navigationSubmit, nullptr),
               NotSupportedException);
}

TEST_F(DevicesBackEnd, PairedWithTheEngineLayerItLogsBothAndRegistersNothing) {
  auto& engineLayer = w.CreateWith<InputMiddleware_Engine>("EngineLayer");
  service.platformSupport.Init(GameInputPlatform::TouchGamepad);
  service.SetInputMiddleware(&engineLayer);
  actions.Init(service);
  // The mismatch is logged before the exception leaves SetupBindings, and no action set has been
  // added to the engine layer by then.
  EXPECT_THROW(actions.SetupBindings(), NotSupportedException)
      << "the engine layer refuses the navigation actions";
  const auto lines = w.log().Matching("needs InputMiddleware_Devices");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].message.find("found InputMiddleware_Engine"), std::string::npos) << lines[0].message;
  EXPECT_TRUE(engineLayer.playerActionSets.empty());
}

}  // namespace
}  // namespace Roadmoor::testing
