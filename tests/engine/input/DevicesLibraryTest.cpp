/*
 * Checks button and axis actions bound to keys, mouse and gamepads, and the touch controls and
 * device manager that work beside them. Input is queued through InputScript, and a world step
 * carries it to the ActionSet, whose actions then answer for the current frame. Pressed means down
 * now, while WasPressed is true just for the frame in which the press began. Several tests
 * therefore check once before a step and once after it, to tell immediate effects from those that
 * need a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/devices/ActionSet.h"
#include "engine/input/devices/DevicesManager.h"
#include "engine/input/devices/TouchManager.h"
#include "engine/input/devices/TouchTrackControl.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine::devices {
namespace {

using ::testing::ElementsAre;

class DevicesLibrary : public ::testing::Test {
 protected:
  DevicesLibrary() {
    set.onLastInputTypeChanged +=
        Event<BindingSourceKind>::Listener([this](BindingSourceKind k) { kinds.push_back(k); });
    jump->AddDefaultBinding(KeyCode::Space);
    jump->AddDefaultBinding(MouseControl::LeftButton);
    jump->AddDefaultBinding(GamepadControl::Action1);
  }

  testing::HeadlessWorld w;
  // The set comes before the action because the action's initialiser calls into it.
  ActionSet set;
  std::shared_ptr<ButtonAction> jump = set.CreateButtonAction("Jump");
  std::vector<BindingSourceKind> kinds;
};

TEST_F(DevicesLibrary, TheKindOfBindingThatPressedLastIsReportedOnChange) {
  const int known = InputScript::AttachGamepad("Pad", "Gamepad", 3, 5);
  const int unknown = InputScript::AttachGamepad("Odd", "Gamepad", 0, 0);
  InputScript::Press(KeyCode::Space);
  // The first frame presses and the second releases, so the next Press is a new one. The second
  // Space press adds no entry to the list because the kind is still Key.
  w.Step(2);
  InputScript::Press(KeyCode::Space);
  w.Step(2);
  InputScript::Press(KeyCode::Mouse0);
  w.Step(2);
  InputScript::Press(GamepadControl::Action1, known);
  w.Step();
  EXPECT_EQ(set.lastDeviceClass(), 3);
  EXPECT_EQ(set.lastDeviceStyle(), 5);
  w.Step();
  // This pad was attached with class 0 and style 0, and its press is reported as UnknownDevice;
  // the pad with class 3 and style 5 gave Device.
  InputScript::Press(GamepadControl::Action1, unknown);
  w.Step();
  EXPECT_THAT(kinds, ElementsAre(BindingSourceKind::Key, BindingSourceKind::Mouse, BindingSourceKind::Device,
                                 BindingSourceKind::UnknownDevice));
}

TEST_F(DevicesLibrary, DisabledActionsAndSetsReadUnpressedAndClearingStartsAPressAgain) {
  auto both = set.CreateButtonAction("Both");
  both->AddDefaultBinding(KeyCombination{{KeyCode::LeftControl, KeyCode::S}});
  // An empty combination is not added, so the count below stays at 1.
  both->AddDefaultBinding(KeyCombination{});
  EXPECT_EQ(both->bindingCount(), 1);
  InputScript::Hold(KeyCode::Space);
  InputScript::Hold(KeyCode::LeftControl);
  w.Step();
  EXPECT_FALSE(both->IsPressed());
  InputScript::Hold(KeyCode::S);
  w.Step();
  EXPECT_TRUE(both->WasPressed());

  jump->SetEnabled(false);
  EXPECT_FALSE(jump->IsPressed()) << "at once";
  jump->SetEnabled(true);
  // Disabling takes effect without a frame, but after enabling, the action needs a step to pick up
  // the key that is still held.
  w.Step();
  EXPECT_TRUE(jump->IsPressed()) << "the held key counts again";

  set.SetEnabled(false);
  w.Step();
  EXPECT_FALSE(jump->IsPressed());
  set.SetEnabled(true);
  w.Step();
  EXPECT_TRUE(jump->WasPressed());

  // Clearing forgets the press but not the held key, so the action reads unpressed at once and the
  // next frame sees a fresh press.
  set.ClearInputState();
  EXPECT_FALSE(jump->IsPressed());
  w.Step();
  EXPECT_TRUE(jump->WasPressed()) << "still held after the clear";
}

TEST_F(DevicesLibrary, AxesReadTheirButtons) {
  auto left = set.CreateButtonAction("Left"), right = set.CreateButtonAction("Right");
  auto down = set.CreateButtonAction("Down"), up = set.CreateButtonAction("Up");
  left->AddDefaultBinding(MouseControl::NegativeX);
  up->AddDefaultBinding(GamepadControl::RightStickUp);
  auto two = set.CreateTwoAxisAction(left, right, down, up);
  auto one = set.CreateOneAxisAction(left, right);
  InputScript::AttachGamepad("Pad", "Gamepad", 3, 0);
  InputScript::MoveMouse({-2.0f, 0.0f});
  InputScript::MoveStick(GamepadStick::Right, {0.0f, 0.75f});
  w.Step();
  // Each axis is its positive button less its negative one: x is 0 - 2 = -2 and y is 0.75 - 0 =
  // 0.75. The mouse part is not clamped to 1, and the buttons without bindings count as 0.
  EXPECT_EQ(two->Value(), Vector2(-2.0f, 0.75f));
  EXPECT_TRUE(two->WasPressed());
  EXPECT_EQ(one->Value(), -2.0f);
  one->SetEnabled(false);
  EXPECT_EQ(one->Value(), 0.0f);
  EXPECT_FALSE(one->IsPressed());
  // The mouse motion ends with its frame while the stick keeps its position, so the axis stays
  // pressed without a new press.
  w.Step();
  EXPECT_TRUE(two->IsPressed()) << "the stick is still up";
  EXPECT_FALSE(two->WasPressed());
}

TEST_F(DevicesLibrary, TheTouchTrackControlDragsTheLeftStickAndTapsActionOne) {
  auto right = set.CreateButtonAction("Right");
  right->AddDefaultBinding(GamepadControl::LeftStickRight);
  auto& manager = w.CreateWith<TouchManager>("TouchManager");
  auto& track = w.CreateNode("Track", &manager.node()).AddComponent<TouchTrackControl>();
  EXPECT_EQ(TouchManager::Instance(), &manager);
  InputScript::HoldTouch(1, {0.0f, 0.0f});
  w.Step();
  InputScript::MoveTouch(1, {10.0f, 0.0f});
  w.Step();
  EXPECT_EQ(right->Value(), 0.0f) << "no target: the drag goes nowhere";

  track.target = AnalogTarget::LeftStick;
  track.tapTarget = ButtonTarget::Action1;
  InputScript::MoveTouch(1, {30.0f, 0.0f});
  w.Step();
  EXPECT_EQ(right->Value(), 1.0f);
  InputScript::ReleaseTouch(1);
  w.Step();
  EXPECT_EQ(right->Value(), 0.0f);
  EXPECT_FALSE(jump->IsPressed()) << "a drag is no tap";

  InputScript::Tap(2, {5.0f, 5.0f});
  // The finger lands in the first frame and lifts in the second. The tap presses the button in the
  // frame of the lift, so one step would be too early and a third finds it up again.
  w.Step(2);
  EXPECT_TRUE(jump->WasPressed());
  EXPECT_EQ(kinds.back(), BindingSourceKind::Device);
  EXPECT_EQ(set.lastDeviceClass(), 6);
  w.Step();
  EXPECT_FALSE(jump->IsPressed()) << "for the frame the finger lifts in";
  manager.SetControlsEnabled(false);
  EXPECT_FALSE(track.enabled());
}

TEST_F(DevicesLibrary, TheManagerReportsGamepadsOnlyWhileEnabled) {
  auto& manager = w.CreateWith<DevicesManager>("Manager");
  std::vector<std::string> attached;
  manager.onDeviceAttached +=
      Event<const InputDevice&>::Listener([&](const InputDevice& d) { attached.push_back(d.name); });
  const int one = InputScript::AttachGamepad("One", "Gamepad", 3, 0);
  manager.SetEnabled(false);
  InputScript::AttachGamepad("Two", "Gamepad", 3, 0);
  // Enabling again does not report the pad that came while the manager was off, though Devices
  // lists it. The second "One" comes from the reconnect, which is raised as an attachment too.
  manager.SetEnabled(true);
  InputScript::DisconnectGamepad(one);
  InputScript::ReconnectGamepad(one);
  EXPECT_THAT(attached, ElementsAre("One", "One"));
  ASSERT_EQ(manager.Devices().size(), 2u);
  EXPECT_EQ(manager.Devices()[1]->name, "Two");
}

}  // namespace
}  // namespace engine::devices
