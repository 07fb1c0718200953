#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/actions/InputActionAsset.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine::actions {
namespace {

using ::testing::ElementsAre;

class ActionSystem : public ::testing::Test {
 protected:
  ActionSystem() {
    submit->AddBinding({Control::Of(KeyCode::Return), {"Keyboard"}});
    submit->AddBinding({Control::Of(GamepadControl::Action1), {"Gamepad"}});
    move->AddBinding({Control::Of(KeyCode::A), {"Keyboard"}, InputBinding::Part::Left});
    move->AddBinding({Control::Of(KeyCode::W), {"Keyboard"}, InputBinding::Part::Up});
    map->actionTriggered += InputAction::Callback::Listener([this](const InputAction::CallbackContext& c) {
      seen.push_back(c.action->name() + (c.action->ReadValueVector2() == Vector2(0.0f) ? " off" : " on"));
      devices.push_back(c.control.device ? c.control.device->name : "none");
    });
  }

  testing::HeadlessWorld w;
  std::shared_ptr<InputActionAsset> asset = std::make_shared<InputActionAsset>("Actions");
  std::shared_ptr<InputActionMap> map = asset->AddActionMap("Master ActionSet");
  std::shared_ptr<InputAction> submit = map->AddAction("navigationSubmit");
  std::shared_ptr<InputAction> move = map->AddAction("navigationMove", InputAction::Type::Value);
  std::vector<std::string> seen, devices;
};

TEST_F(ActionSystem, ButtonsPerformOnPressAndCancelOnReleaseValuesOnEveryChange) {
  EXPECT_EQ(asset->FindActionMap("Noisy ActionSet"), nullptr);
  EXPECT_EQ(map->FindAction("missing"), nullptr);
  EXPECT_FALSE(map->enabled());
  InputScript::Press(KeyCode::Return);
  w.Step(2);
  EXPECT_TRUE(seen.empty()) << "disabled";

  map->Enable();
  InputScript::Press(KeyCode::Return);
  InputScript::Hold(KeyCode::A);
  w.Step();
  InputScript::Hold(KeyCode::W);
  w.Step();
  EXPECT_EQ(move->ReadValueVector2(), Vector2(-1.0f, 1.0f));
  InputScript::Release(KeyCode::A);
  InputScript::Release(KeyCode::W);
  w.Step(2);
  EXPECT_THAT(seen, ElementsAre("navigationSubmit on", "navigationMove on", "navigationSubmit off",
                                "navigationMove on", "navigationMove off"));
  EXPECT_EQ(devices.front(), "Keyboard");
}

TEST_F(ActionSystem, DisablingAnActionInProgressCancelsItAndTheMaskDropsOtherGroups) {
  const int pad = InputScript::AttachGamepad("Pad", "Gamepad", 3, 0);
  map->Enable();
  map->SetBindingMask(std::vector<std::string>{"Gamepad"});
  InputScript::Hold(KeyCode::Return);
  w.Step();
  EXPECT_TRUE(seen.empty());
  InputScript::Hold(GamepadControl::Action1, pad);
  w.Step();
  submit->Disable();
  EXPECT_THAT(seen, ElementsAre("navigationSubmit on", "navigationSubmit off"));
  EXPECT_THAT(devices, ElementsAre("Pad", "Pad"));
  EXPECT_TRUE(map->enabled()) << "navigationMove still is";
  map->SetBindingMask(std::nullopt);
  submit->Enable();
  w.Step();
  EXPECT_EQ(seen.size(), 3u) << "performed again with the held controls";
}

}  // namespace
}  // namespace engine::actions
