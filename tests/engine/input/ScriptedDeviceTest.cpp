/*
 * Checks the scripted device that stands behind Input: gamepads, mouse, touches and keys whose
 * state changes as the world steps. Changes are queued through InputScript or on the device
 * itself, a step applies them, and Value then reads a control, optionally naming the device it
 * came from or limiting the search to a layout. Plugging and unplugging are the exception and take
 * effect at once. Controls that do not exist read as zero.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class ScriptedDeviceTest : public ::testing::Test {
 protected:
  testing::HeadlessWorld w;
  // Bound to the world that is current at this moment, so the world has to be declared above it.
  ScriptedDevice& device = ScriptedDevice::ForCurrentWorld();
};

TEST_F(ScriptedDeviceTest, GamepadControlsTapHoldAndSticksFollowTheFrames) {
  const int pad = InputScript::AttachGamepad("Pad", "XInputController", 3, 2);
  const Control action1 = Control::Of(GamepadControl::Action1);
  std::vector<float> action, left, up;
  InputScript::Press(GamepadControl::Action1, pad);
  // A stick is read as one control per direction, with values from 0 up to 1: x of -0.5 becomes
  // 0.5 on the left control, and y of 2 is cut to 1 on the up control.
  InputScript::MoveStick(GamepadStick::Left, {-0.5f, 2.0f}, pad);
  for (int frame = 0; frame < 3; ++frame) {
    // The stick stays where it was put, so it has to be centred by hand, while the tapped button
    // comes up by itself.
    if (frame == 1) InputScript::MoveStick(GamepadStick::Left, {0.0f, 0.0f}, pad);
    w.Step();
    action.push_back(device.Value(action1));
    left.push_back(device.Value(Control::Of(GamepadControl::LeftStickLeft)));
    up.push_back(device.Value(Control::Of(GamepadControl::LeftStickUp)));
  }
  EXPECT_THAT(action, ElementsAre(1.0f, 0.0f, 0.0f));
  EXPECT_THAT(left, ElementsAre(0.5f, 0.0f, 0.0f));
  EXPECT_THAT(up, ElementsAre(1.0f, 0.0f, 0.0f)) << "clamped to 1";

  InputScript::Hold(GamepadControl::RightTrigger, pad);
  w.Step(3);
  const InputDevice* source = nullptr;
  EXPECT_EQ(device.Value(Control::Of(GamepadControl::RightTrigger), &source), 1.0f);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->layout, "XInputController");
  EXPECT_FALSE(Input::anyKeyDown()) << "a trigger is an axis, not a button";
}

TEST_F(ScriptedDeviceTest, PadButtonsAreTheLegacyJoystickButtonsAndCountAsAnyKey) {
  InputScript::AttachGamepad("Pad", "Gamepad", 3, 0);
  // No pad number is given, so the press goes to the attached pad. Pad actions count from 1 and
  // legacy buttons from 0, which makes Action2 JoystickButton1.
  InputScript::Press(GamepadControl::Action2);
  w.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton1));
  EXPECT_TRUE(Input::anyKeyDown());
  w.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton1));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(ScriptedDeviceTest, MouseMotionLastsItsFrameAndMouseButtonsAreKeys) {
  InputScript::MoveMouse({3.0f, -1.0f});
  // Motions queued for one frame add up: x is 3 + 1 = 4 and y is -1 + 0 = -1. A direction control
  // reads its own side as a positive number, so NegativeY gives 1 and NegativeX gives 0.
  InputScript::MoveMouse({1.0f, 0.0f});
  InputScript::Hold(KeyCode::Mouse3);
  w.Step();
  const InputDevice* source = nullptr;
  EXPECT_EQ(device.Value(Control::Of(MouseControl::PositiveX), &source), 4.0f);
  EXPECT_EQ(source, &device.mouse());
  EXPECT_EQ(device.Value(Control::Of(MouseControl::NegativeY)), 1.0f);
  EXPECT_EQ(device.Value(Control::Of(MouseControl::NegativeX)), 0.0f);
  // Mouse keys count from 0 and mouse controls from 1, so the held Mouse3 is Button4.
  EXPECT_EQ(device.Value(Control::Of(MouseControl::Button4)), 1.0f);
  EXPECT_TRUE(device.changed());
  // Going back to no motion counts as a change as well. It takes one more frame to be unchanged,
  // and the held button does not prevent that.
  w.Step();
  EXPECT_EQ(device.mouseMotion(), Vector2(0.0f));
  EXPECT_TRUE(device.changed()) << "the motion stopped";
  w.Step();
  EXPECT_FALSE(device.changed());
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse3));
}

TEST_F(ScriptedDeviceTest, FingersTapHoldMoveAndLift) {
  std::vector<int> counts;
  InputScript::Tap(1, {10.0f, 10.0f});
  InputScript::HoldTouch(2, {5.0f, 5.0f});
  w.Step();
  counts.push_back(device.touchCount());
  InputScript::Tap(1, {12.0f, 12.0f});  // waits while the first tap lifts
  InputScript::MoveTouch(2, {6.0f, 7.0f});
  // Finger 1 lifts here and finger 2 moves, which leaves one touch, so front() is finger 2. In the
  // next frame finger 2 lifts while the waiting tap of finger 1 lands, and the count is 1 again.
  w.Step();
  counts.push_back(device.touchCount());
  EXPECT_EQ(device.touches().front().position, Vector2(6.0f, 7.0f));
  InputScript::ReleaseTouch(2);
  w.Step();
  counts.push_back(device.touchCount());
  w.Step();
  counts.push_back(device.touchCount());
  EXPECT_THAT(counts, ElementsAre(2, 1, 1, 0));
  EXPECT_EQ(device.Value(Control::Touch()), 0.0f);
}

TEST_F(ScriptedDeviceTest, TouchesBeginThenMoveOrStayAndTheMouseFollowsItsMotion) {
  std::vector<TouchPhase> phases;
  InputScript::HoldTouch(1, {5.0f, 5.0f});
  InputScript::SetMousePosition({100.0f, 50.0f});
  w.Step();
  // The argument is a position in the list of touches, not the finger's id, which is 1 here.
  phases.push_back(Input::GetTouch(0).phase);
  EXPECT_EQ(Input::mousePosition(), Vector3(100.0f, 50.0f, 0.0f));
  InputScript::MoveTouch(1, {6.0f, 5.0f});
  InputScript::MoveMouse({3.0f, -2.0f});
  w.Step();
  phases.push_back(Input::GetTouch(0).phase);
  EXPECT_EQ(Input::mousePosition(), Vector3(103.0f, 48.0f, 0.0f));
  InputScript::SetMousePosition({10.0f, 10.0f});
  InputScript::MoveMouse({1.0f, 1.0f});
  // Position and motion queued for the same frame combine: the mouse is set to (10, 10) and then
  // moved by (1, 1).
  w.Step();
  phases.push_back(Input::GetTouch(0).phase);
  EXPECT_EQ(Input::mousePosition(), Vector3(11.0f, 11.0f, 0.0f)) << "set, then moved";
  EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary));
  // A position outside the list, too high or negative, gives a placeholder touch with finger id -1
  // and phase Ended.
  EXPECT_EQ(Input::GetTouch(1).fingerId, -1);
  EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Ended);
}

TEST_F(ScriptedDeviceTest, ControlsAndDevicesThatDoNotExistReadUnpressedAndZero) {
  InputScript::Press(GamepadControl::Action1, 0);  // no gamepad attached
  InputScript::Press(static_cast<GamepadControl>(99));
  InputScript::Hold(static_cast<KeyCode>(-3));
  InputScript::Hold(static_cast<KeyCode>(500));
  InputScript::Hold(KeyCode::None);
  InputScript::ReleaseTouch(42);
  w.Step();
  EXPECT_FALSE(Input::anyKey());
  EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(500)));
  EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton5));
  for (Control c :
       {Control::Of(GamepadControl::Action1), Control{Control::Kind::Gamepad, 99},
        Control{Control::Kind::Mouse, -1}, Control{Control::Kind::Key, 999}, Control::Of(KeyCode::None)})
    EXPECT_EQ(device.Value(c), 0.0f);
  EXPECT_EQ(device.gamepadCount(), 0);
  // Three devices are there without any gamepad; an unplugged or removed pad brings the list back
  // to this number.
  EXPECT_EQ(device.devices().size(), 3u);
}

TEST_F(ScriptedDeviceTest, AnUnpluggedGamepadReadsZeroAndEachChangeIsRaisedAtOnce) {
  std::vector<std::string> changes;
  device.onDeviceChange +=
      Event<const InputDevice&, DeviceChange>::Listener([&](const InputDevice& d, DeviceChange c) {
        changes.push_back(d.name + " " + std::to_string(static_cast<int>(c)));
      });
  const int pad = device.AttachGamepad("Pad", "Gamepad", 3, 0);
  device.Hold(GamepadControl::Action1, pad);
  w.Step();
  ASSERT_EQ(device.Value(Control::Of(GamepadControl::Action1)), 1.0f);
  // The held button reads 0 right away, without a step, but changed() reports it with the next
  // frame.
  device.DisconnectGamepad(pad);
  EXPECT_EQ(device.Value(Control::Of(GamepadControl::Action1)), 0.0f);
  EXPECT_EQ(device.devices().size(), 3u);
  w.Step();
  EXPECT_TRUE(device.changed()) << "its controls came up";
  // Pressed while the pad is unplugged. The pad is back before the step that applies the press, so
  // the press still counts.
  device.Press(GamepadControl::Action2, pad);
  device.ReconnectGamepad(pad);
  w.Step();
  EXPECT_EQ(device.Value(Control::Of(GamepadControl::Action2)), 1.0f) << "queued while plugged in again";
  device.RemoveGamepad(pad);
  // A removed pad keeps its number but cannot come back: the list stays at 3 and no fifth change
  // is raised.
  device.ReconnectGamepad(pad);
  EXPECT_EQ(device.devices().size(), 3u) << "removed for good";
  EXPECT_THAT(changes, ElementsAre("Pad 0", "Pad 2", "Pad 3", "Pad 1"));
}

TEST_F(ScriptedDeviceTest, ALayoutLimitsWhichDevicesCountAndNoisyControlsAreMarked) {
  const int xbox = device.AttachGamepad("Xbox", "XInputControllerWindows", 3, 2);
  const int hand = device.AttachGamepad("Hand", "OculusTouchController", 0, 0);
  device.Hold(GamepadControl::RightTrigger, hand);
  device.Hold(GamepadControl::Action1, xbox);
  device.MarkNoisy(GamepadControl::RightTrigger, hand);
  w.Step();
  const InputDevice* from = nullptr;
  // The trigger is held on the hand controller, whose layout counts as an XRController but not as
  // a Gamepad. The same control therefore reads 0 under one layout and 1 under the other.
  EXPECT_EQ(device.Value(Control::Of(GamepadControl::RightTrigger), &from, "Gamepad"), 0.0f);
  EXPECT_EQ(device.Value(Control::Of(GamepadControl::RightTrigger), &from, "XRController"), 1.0f);
  // Noise is marked per control and device, so this relies on the read just above having set the
  // source to the hand controller. The next read points it at the other pad.
  EXPECT_TRUE(device.IsNoisy(Control::Of(GamepadControl::RightTrigger), from));
  EXPECT_EQ(device.Value(Control::Of(GamepadControl::Action1), &from, "Gamepad"), 1.0f)
      << "derived from Gamepad";
  EXPECT_FALSE(device.IsNoisy(Control::Of(GamepadControl::Action1), from));
  EXPECT_EQ(device.Value(Control::Of(KeyCode::Return), nullptr, "Mouse"), 0.0f);
  EXPECT_EQ(Input::touchCount(), 0);
  device.HoldTouch(1, {0.0f, 0.0f});
  device.HoldTouch(2, {1.0f, 1.0f});
  w.Step();
  EXPECT_EQ(Input::touchCount(), 2);
}

}  // namespace
}  // namespace engine
