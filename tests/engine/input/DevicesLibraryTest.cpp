#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/devices/ActionSet.h"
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
  ActionSet set;
  std::shared_ptr<ButtonAction> jump = set.CreateButtonAction("Jump");
  std::vector<BindingSourceKind> kinds;
};

TEST_F(DevicesLibrary, TheKindOfBindingThatPressedLastIsReportedOnChange) {
  const int known = InputScript::AttachGamepad("Pad", "Gamepad", 3, 5);
  const int unknown = InputScript::AttachGamepad("Odd", "Gamepad", 0, 0);
  InputScript::Press(KeyCode::Space);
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
  InputScript::Press(GamepadControl::Action1, unknown);
  w.Step();
  EXPECT_THAT(kinds, ElementsAre(BindingSourceKind::Key, BindingSourceKind::Mouse, BindingSourceKind::Device,
                                 BindingSourceKind::UnknownDevice));
}

TEST_F(DevicesLibrary, DisabledActionsAndSetsReadUnpressedAndClearingStartsAPressAgain) {
  auto both = set.CreateButtonAction("Both");
  both->AddDefaultBinding(KeyCombination{{KeyCode::LeftControl, KeyCode::S}});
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
  w.Step();
  EXPECT_TRUE(jump->IsPressed()) << "the held key counts again";

  set.SetEnabled(false);
  w.Step();
  EXPECT_FALSE(jump->IsPressed());
  set.SetEnabled(true);
  w.Step();
  EXPECT_TRUE(jump->WasPressed());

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
  EXPECT_EQ(two->Value(), Vector2(-2.0f, 0.75f));
  EXPECT_TRUE(two->WasPressed());
  EXPECT_EQ(one->Value(), -2.0f);
  one->SetEnabled(false);
  EXPECT_EQ(one->Value(), 0.0f);
  EXPECT_FALSE(one->IsPressed());
  w.Step();
  EXPECT_TRUE(two->IsPressed()) << "the stick is still up";
  EXPECT_FALSE(two->WasPressed());
}

}  // namespace
}  // namespace engine::devices
