// What input gives the presentation, user interface, puzzles, VR and platform layers: one
// row per promise that the input subsystem's own tests leave unshown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/testing/HeadlessWorld.h"
#include "input/GameInputMode.h"
#include "input/InputDeviceClass.h"
#include "input/InputDeviceStyle.h"
#include "input/InputService.h"
#include "input/InputSource.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/dummy/PlayerActionSet_Dummy.h"
#include "input/dummy/PlayerActionTwoAxis_Dummy.h"
#include "input/dummy/PlayerAction_Dummy.h"
#include "input/testing/UnboundPlayerActions.h"

namespace {

using namespace Roadmoor;
using engine::testing::HeadlessWorld;

// A catalogue of keyless dummy actions, set up as the input service sets it up.
class DummyCatalogue : public Roadmoor::testing::UnboundPlayerActions {
 public:
  // The action set exists from construction, so it is in place before the test calls Init and
  // SetupBindings.
  DummyCatalogue() { masterActionSet = std::make_shared<PlayerActionSet_Dummy>(); }

 protected:
  void CreateActions() override {
    // Each table entry carries a pointer to member, so the loop fills every listed action with its
    // own dummy. An action added to the table is covered without a change here.
    for (const auto& e : ButtonActionTable()) this->*e.field = std::make_shared<PlayerAction_Dummy>();
    for (const auto& e : TwoAxisActionTable()) this->*e.field = std::make_shared<PlayerActionTwoAxis_Dummy>();
  }
};

// The values the layers above store and compare.
void StoredValues() {
  // The numbers are written out because reordering an enum would still compile while changing what
  // a stored value means.
  EXPECT_EQ(static_cast<int>(InputSource::Unknown), 0);
  EXPECT_EQ(static_cast<int>(InputSource::Keyboard), 1);
  EXPECT_EQ(static_cast<int>(InputSource::Gamepad), 2);
  EXPECT_EQ(static_cast<int>(InputSource::Mouse), 3);
  EXPECT_EQ(static_cast<int>(InputSource::Touch), 4);
  EXPECT_EQ(static_cast<int>(InputSource::XRController), 5);
  EXPECT_EQ(static_cast<int>(GameInputMode::Menu), 0);
  EXPECT_EQ(static_cast<int>(GameInputMode::LookAt), 1);
  EXPECT_EQ(static_cast<int>(GameInputMode::Gameplay), 2);
  EXPECT_EQ(static_cast<int>(GameInputMode::None), 3);
  // The styles are checked from 1 upwards; the value 0 is not part of this promise.
  EXPECT_EQ(static_cast<int>(InputDeviceStyle::Xbox360), 1);
  EXPECT_EQ(static_cast<int>(InputDeviceStyle::XboxOne), 2);
  EXPECT_EQ(static_cast<int>(InputDeviceStyle::PlayStation2), 3);
  EXPECT_EQ(static_cast<int>(InputDeviceStyle::PlayStation3), 4);
  EXPECT_EQ(static_cast<int>(InputDeviceStyle::PlayStation4), 5);
  // Remote is the only device class whose number is fixed here.
  EXPECT_EQ(static_cast<int>(InputDeviceClass::Remote), 4);
}

// Every action the layers above name is in the catalogue, as a button or as two axes.
void ActionNames() {
  // The names are matched as text against fieldName, so renaming a catalogue entry fails this test
  // even where the C++ code still compiles.
  const std::string_view buttons[] = {"interaction",
                                      "pause",
                                      "cancel",
                                      "navigationCancel",
                                      "navigationSubmit",
                                      "navigationMoveLeft",
                                      "navigationMoveRight",
                                      "navigationMoveUp",
                                      "navigationMoveDown",
                                      "playerChoiceUp",
                                      "playerChoiceDown",
                                      "genericSkipAction",
                                      "cheatsIndex0",
                                      "cheatsIndex1",
                                      "cheatsIndex2",
                                      "cheatsIndex3",
                                      "cheatsIndex4",
                                      "cheatsIndex5",
                                      "cheatsIndex6",
                                      "cheatsIndex7",
                                      "cheatsIndex8",
                                      "cheatsIndex9",
                                      "cheatsToggleCheatMenu"};
  const std::string_view twoAxes[] = {"playerChoiceSelect", "navigationMove", "cameraLook"};
  // Matching is exact and case-sensitive, and a name that is not found gives false once the table
  // is exhausted.
  auto isButton = [](std::string_view name) {
    for (const auto& e : RoadmoorPlayerActions::ButtonActionTable())
      if (e.fieldName == name) return true;
    return false;
  };
  // The two kinds of action live in separate tables, so a name listed under the wrong kind fails:
  // cameraLook has to be found here, not among the buttons.
  auto isTwoAxis = [](std::string_view name) {
    for (const auto& e : RoadmoorPlayerActions::TwoAxisActionTable())
      if (e.fieldName == name) return true;
    return false;
  };
  // The loops use EXPECT and print the name, so one run reports every name that is absent.
  for (std::string_view name : buttons) EXPECT_TRUE(isButton(name)) << name;
  for (std::string_view name : twoAxes) EXPECT_TRUE(isTwoAxis(name)) << name;
}

// Any key down in the frame counts as skip input, for that frame only.
void SkipOnValidDevice() {
  HeadlessWorld world;
  auto& service = world.CreateWith<InputService>("InputService");
  // The dummy actions have no keys, so a true result below has to come from the key press itself
  // and not from a binding.
  auto& actions = world.CreateWith<DummyCatalogue>("PlayerActions");
  // The catalogue gets its service first and its bindings second, before the first frame runs.
  actions.Init(service);
  actions.SetupBindings();
  world.Step();
  // The baseline: a frame without a key press must report no skip input.
  EXPECT_FALSE(actions.WasSkipInputPressedOnValidDevice());
  // The press is queued before the step, so the next frame is the one that sees it.
  world.PressKey(engine::KeyCode::Return);
  world.Step();
  EXPECT_TRUE(actions.WasSkipInputPressedOnValidDevice());
  world.Step();
  // No key release is sent in between, so the result follows the moment of the press and not a key
  // being held.
  EXPECT_FALSE(actions.WasSkipInputPressedOnValidDevice());
}

// Pairs the name shown in the test report with the function that does the checking.
struct Line {
  const char* name;
  void (*check)();
};

// A new check needs a row here to run, under a unique name of letters, digits and underscores.
const Line LINES[] = {
    {"InputTypes_StoredValues", StoredValues},
    {"RoadmoorPlayerActions_ActionNames", ActionNames},
    {"RoadmoorPlayerActions_WasSkipInputPressedOnValidDevice", SkipOnValidDevice},
};

// Empty on purpose of the table: only SkipOnValidDevice needs a world, and it creates its own.
class InputContract : public ::testing::TestWithParam<Line> {};

// Runs once per row, so a failure in one check does not stop the others.
TEST_P(InputContract, Holds) { GetParam().check(); }

INSTANTIATE_TEST_SUITE_P(Lines, InputContract, ::testing::ValuesIn(LINES),
                         [](const ::testing::TestParamInfo<Line>& info) {
                           // Names the row by its text instead of its index, so reordering the
                           // table leaves the test names unchanged.
                           return std::string(info.param.name);
                         });

}  // namespace
