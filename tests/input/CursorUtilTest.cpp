// Cursor arbitration: which requests reach the engine cursor, step by step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Cursor.h"
#include "input/CursorUtil.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

// Names the CursorUtil setters a scenario can call. A scenario is a list of such calls, replayed
// in order by one test body that compares the cursor with the expected state after each call.
enum class Op { Support, Service, MainMenu, CloudSave, UIManager, Cheat };

// The expectation describes the state left by this call and the calls before it, so moving or
// removing a step can change what later steps should expect.
struct Step {
  Op op;
  bool value;
  bool visibleAfter;  // the engine cursor's visibility, and unlocked exactly then
};

// The name becomes part of the test's name, so it must be unique in the list and consist of
// letters, digits or underscores.
struct Scenario {
  std::string name;
  bool vr;
  std::vector<Step> steps;
};

// There is no default branch, so a compiler that warns about unhandled enum values points here
// when an Op is added.
void Apply(Op op, bool value) {
  switch (op) {
    case Op::Support:
      CursorUtil::SetCursorSupport(value);
      break;
    case Op::Service:
      CursorUtil::SetCursorVisible_InputService(value);
      break;
    case Op::MainMenu:
      CursorUtil::SetCursorVisible_MainMenu(value);
      break;
    case Op::CloudSave:
      CursorUtil::SetCursorVisible_CloudSavePrompt(value);
      break;
    case Op::UIManager:
      CursorUtil::SetCursorVisible_UIManager(value);
      break;
    case Op::Cheat:
      CursorUtil::SetCursorVisible_CheatCursor(value);
      break;
  }
}

class CursorScenario : public ::testing::TestWithParam<Scenario> {
 protected:
  // CursorUtil keeps its state in static flags that outlive a test, so all nine are cleared here.
  // They are written directly and not through the setters, which could act on the engine cursor.
  void SetUp() override {
    for (bool* flag : {&CursorUtil::_isCursorVisibleAndUnlocked, &CursorUtil::_isCursorSupported,
                       &CursorUtil::_cursorState_Cheat, &CursorUtil::_cursorState_UIManager,
                       &CursorUtil::_cursorState_Service, &CursorUtil::_cursorState_ZETO,
                       &CursorUtil::_cursorState_CloudSavePrompt, &CursorUtil::_cursorState_MainMenu,
                       &CursorUtil::_cursorState_OutdatedCutsceneController})
      *flag = false;
  }
  // The VR switch is static too; left on, it would carry over into later tests in the same
  // process.
  void TearDown() override { VR::OXR::enabled = false; }
};

TEST_P(CursorScenario, TheEngineCursorFollowsTheArbitration) {
  VR::OXR::enabled = GetParam().vr;
  // As the program starts; in VR shown and free, which nothing may change.
  engine::Cursor::SetVisible(GetParam().vr);
  // Outside VR the start is hidden and locked, the state the first step of each such scenario
  // expects to find.
  engine::Cursor::SetLockState(GetParam().vr ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
  int i = 0;
  for (const Step& step : GetParam().steps) {
    Apply(step.op, step.value);
    SCOPED_TRACE("step " + std::to_string(i++));
    // CursorUtil's own state is checked in VR as well. In the VR scenario the third step unlocks
    // it and the fourth locks it again, while the engine cursor stays visible and free.
    EXPECT_EQ(CursorUtil::IsLocked(), !step.visibleAfter);
    if (GetParam().vr) {
      EXPECT_TRUE(engine::Cursor::visible()) << "in VR the engine cursor is never touched";
      EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
    } else {
      EXPECT_EQ(engine::Cursor::visible(), step.visibleAfter);
      EXPECT_EQ(engine::Cursor::lockState(),
                step.visibleAfter ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
    }
  }
}

// Support and the input service must both be on before a request shows the cursor. In the gamepad
// scenario the service's false hides it, the main menu and UI manager requests change nothing, and
// the service's true shows it at once from the stored requests. In the first scenario the cloud
// save prompt's release hides the cursor although the main menu has not withdrawn its request.
// Cheat with support and service on stays hidden. Once support is withdrawn, later requests no
// longer show the cursor.
INSTANTIATE_TEST_SUITE_P(Requests, CursorScenario,
                         ::testing::Values(Scenario{"CloudSaveReleaseHidesThoughTheMainMenuWantsIt",
                                                    false,
                                                    {{Op::Support, true, false},
                                                     {Op::Service, true, false},
                                                     {Op::MainMenu, true, true},
                                                     {Op::CloudSave, true, true},
                                                     {Op::CloudSave, false, false}}},
                                           Scenario{"GamepadHidesUntilPointerComesBack",
                                                    false,
                                                    {{Op::Support, true, false},
                                                     {Op::Service, true, false},
                                                     {Op::MainMenu, true, true},
                                                     {Op::Service, false, false},
                                                     {Op::MainMenu, true, false},
                                                     {Op::UIManager, true, false},
                                                     {Op::Service, true, true}}},
                                           Scenario{"TheCheatAloneDoesNotCount",
                                                    false,
                                                    {{Op::Support, true, false},
                                                     {Op::Cheat, true, false},
                                                     {Op::Service, true, false}}},
                                           Scenario{"NoSupportHidesLocksAndOnlyStores",
                                                    false,
                                                    {{Op::Support, true, false},
                                                     {Op::Service, true, false},
                                                     {Op::MainMenu, true, true},
                                                     {Op::Support, false, false},
                                                     {Op::UIManager, true, false},
                                                     {Op::Service, true, false}}},
                                           Scenario{"InVrOnlyTheStateChanges",
                                                    true,
                                                    {{Op::Support, true, false},
                                                     {Op::Service, true, false},
                                                     {Op::MainMenu, true, true},
                                                     {Op::Support, false, false}}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Roadmoor::testing
