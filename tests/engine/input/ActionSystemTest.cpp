/*
 * Checks that input actions raise their callbacks at the right moments, first on a map built by
 * hand, then on maps loaded from a damaged config file. Input queued through InputScript takes
 * effect when the HeadlessWorld steps, so it must be queued before the step meant to see it. The
 * map's actionTriggered event fills two parallel lists, action names with on or off and device
 * names, which the fixture's tests compare with the expected sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Content.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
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
      // The value is read while the callback runs, so a cancel counts as off only if the action
      // already reads zero by then. A pressed button reads as a non-zero vector, which lets one
      // check serve both action types.
      seen.push_back(c.action->name() + (c.action->ReadValueVector2() == Vector2(0.0f) ? " off" : " on"));
      devices.push_back(c.control.device ? c.control.device->name : "none");
    });
  }

  testing::HeadlessWorld w;
  // Declaration order matters: the map is made from the asset and both actions from the map, so
  // moving one up would use a pointer not yet initialised.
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
  // Both keys come up in the same frame, so the vector goes from (-1, 1) to zero in one change and
  // gives a single off.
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
  // No step follows, so the cancel has to be raised inside Disable itself, and it still names the
  // pad that performed the action.
  submit->Disable();
  EXPECT_THAT(seen, ElementsAre("navigationSubmit on", "navigationSubmit off"));
  EXPECT_THAT(devices, ElementsAre("Pad", "Pad"));
  EXPECT_TRUE(map->enabled()) << "navigationMove still is";
  map->SetBindingMask(std::nullopt);
  submit->Enable();
  w.Step();
  // Return and the pad button are both held and no longer masked, yet the action performs once:
  // the list grows from 2 to 3.
  EXPECT_EQ(seen.size(), 3u) << "performed again with the held controls";
}

TEST(ActionAsset, EachFaultOfADamagedFileIsOneLineAndTheRestLoads) {
  RegisterInputTypes();
  testing::HeadlessWorld w;
  Content content(w.world(), ROADMOOR_TEST_DATA_DIR "/data");
  auto asset =
      std::dynamic_pointer_cast<InputActionAsset>(content.LoadAsset("Broken.json", AssetKind::Config));
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->name(), "Broken");
  for (const char* fault :
       {"'submit': unknown control '<Keyboard>/Enter'",
        "'submit': binding '<Gamepad>/Action1' in unknown group 'Joystick'",
        "'submit': unknown control 'Gamepad/Action2'", "action '': the action has no name",
        "action 'submit': an action of that name comes before it",
        "map 1 'Master ActionSet': a map of that name comes before it"})
    EXPECT_EQ(w.log().Matching(fault).size(), 1u) << fault;
  // Six expected texts with one match apiece and six errors in total leave no room for a repeated
  // or unlisted fault.
  EXPECT_EQ(w.log().Count(LogLevel::Error), 6);
  EXPECT_TRUE(w.log().Contains("Broken.json: map 0 'Master ActionSet', action 'submit'"));

  auto master = asset->FindActionMap("Master ActionSet");
  ASSERT_EQ(asset->actionMaps().size(), 2u);
  EXPECT_TRUE(asset->FindActionMap("Noisy ActionSet"));
  ASSERT_EQ(master->actions().size(), 2u);
  auto submit = master->FindAction("submit");
  ASSERT_EQ(submit->bindings().size(), 2u);
  EXPECT_EQ(submit->bindings()[1].layout, "Gamepad");
  master->Enable();
  InputScript::AttachGamepad("Pad", "Gamepad", 3, 0);
  InputScript::Press(GamepadControl::Action3);
  InputScript::MoveStick(GamepadStick::Left, {0.0f, 1.0f});
  // A single step, since a second one would lift the tapped button and submit would no longer read
  // 1.
  w.Step();
  EXPECT_EQ(submit->ReadValueFloat(), 1.0f);
  EXPECT_EQ(master->FindAction("move")->ReadValueVector2(), Vector2(0.0f, 1.0f));
}

}  // namespace
}  // namespace engine::actions
