/*
 * Checks how the access point controller hands input over to the overlay and takes it back, frame
 * by frame. A recording middleware notes each switch with its frame number, and the tests compare
 * those notes with a start frame of their own. Opening begins with a button click, closing with
 * the controller's update noticing that the overlay is no longer presented, and while either runs
 * further clicks are ignored. The open state is a static flag of GameCenterUtility, shared by all
 * tests, so the fixture clears it on both sides of each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "input/testing/UnboundPlayerActions.h"
#include "platform/GameCenterAccessPointController.h"
#include "platform/GameCenterUtility.h"
#include "tests/ui/selection/SelectionTestSupport.h"
#include "ui/selection/SelectableGroupCallback.h"

namespace Roadmoor {
namespace {

// A set that does nothing. It serves as an object with an address of its own, by which the
// middleware can tell the master set from others.
struct NoActionSet : IPlayerActionSet {
  [[nodiscard]] bool IsEnabled() const override { return true; }
  [[nodiscard]] InputDeviceClass LastDeviceClass() const override { return InputDeviceClass::Unknown; }
  [[nodiscard]] InputDeviceStyle LastDeviceStyle() const override { return InputDeviceStyle::Unknown; }
  void Init() override {}
  void Deinit() override {}
  void EnablePlayerAction(IPlayerAction*, bool) override {}
  void ClearInputState(IPlayerAction*) override {}
  void ClearAllInputState() override {}
};

// Records "<frame> <switch> on|off" for the master set and the focus pause.
class RecordingMiddleware : public InputMiddleware_Dummy {
 public:
  void EnablePlayerActionSet(const std::shared_ptr<IPlayerActionSet>& set, bool state) override {
    // Sets are compared by pointer, so calls for any other set leave no entry. `master` has to be
    // filled in before the controller acts, or the switches for the real set go unrecorded.
    if (set == master) Record("master", state);
  }
  void EnablePauseDuringFocusLoss(bool state) override { Record("focus pause", state); }
  std::shared_ptr<IPlayerActionSet> master;
  std::vector<std::string> calls;

 private:
  void Record(const char* what, bool state) {
    calls.push_back(std::to_string(engine::Time::frameCount()) + " " + what + (state ? " on" : " off"));
  }
};

class AccessPointTest : public testing::SelectionTest {
 protected:
  // The middleware, the actions and the button are wired up before Init. The counting listener is
  // also added before it, on purpose: Init replaces the callback's events, so a later call to
  // OnSelect must not reach this listener.
  AccessPointTest() {
    actions.masterActionSet = std::make_shared<NoActionSet>();
    middleware.master = actions.masterActionSet;
    service.SetInputMiddleware(&middleware);
    service.SetPlayerActions(&actions);
    control.AddComponent<SelectableGroupCallback>().onSelected.AddListener(
        engine::Delegate<void()>::Keyed(this, [this] { ++staleSelects; }));
    controller.accessPointButton = &button;
    controller.Init();
    GameCenterUtility::isGameCenterOpen = false;
  }
  ~AccessPointTest() override { GameCenterUtility::isGameCenterOpen = false; }

  // Builds an entry in the form Record writes: with start at 10, Frame(2, "master on") is "12
  // master on".
  std::string Frame(int offset, const char* what) const {
    return std::to_string(start + offset) + " " + what;
  }

  // These members are initialised in the order they are declared, and the later ones use the
  // earlier: the control is placed under the menu and the button is added to the control.
  RecordingMiddleware& middleware = w.CreateWith<RecordingMiddleware>("Middleware");
  testing::UnboundPlayerActions& actions = w.CreateWith<testing::UnboundPlayerActions>("Actions");
  SelectableGroup& menu = Group("Menu");
  engine::Node& control = Control("AccessPointButton", &menu.node()).node();
  engine::Button& button = control.AddComponent<engine::Button>();
  GameCenterAccessPointController& controller = w.CreateWith<GameCenterAccessPointController>("Controller");
  int staleSelects = 0;
  std::int64_t start = 0;
};

TEST_F(AccessPointTest, TheOpenHandOverSwitchesInputOffAtOnceAndOpensTheOverlayTwoFramesLater) {
  menu.Init(true);
  // A group has to be selected before the click, otherwise the later check for no selected group
  // would hold without the hand-over having left anything.
  menu.Enter(EnterFlags::None, 0);
  ASSERT_EQ(SelectableGroup::SelectedGroup(), &menu);
  start = engine::Time::frameCount();
  button.Click();
  EXPECT_THAT(middleware.calls, ::testing::ElementsAre(Frame(0, "master off"), Frame(0, "focus pause on")));
  EXPECT_EQ(SelectableGroup::SelectedGroup(), nullptr) << "the menu's group is left";
  EXPECT_TRUE(controller._wip_isWaitingForDelay);

  // A click while the hand-over runs does nothing.
  button.Click();
  // Two steps separate the click from the opening. Clicks in the same frame and one frame later
  // must not add switches or start the count again, so the overlay still opens on the second step.
  w.Step();
  button.Click();
  EXPECT_EQ(middleware.calls.size(), 2u);
  EXPECT_FALSE(GameCenterUtility::isGameCenterOpen);
  w.Step();
  EXPECT_TRUE(GameCenterUtility::isGameCenterOpen);
  EXPECT_FALSE(controller._wip_isWaitingForDelay);
  control.GetComponent<SelectableGroupCallback>()->OnSelect();
  EXPECT_EQ(staleSelects, 0) << "Init gave the button's callback new events";
}

TEST_F(AccessPointTest, TheCloseHandOverGivesInputBackOverTwoAndTwoFramesAndEntersTheButtonsGroup) {
  menu.Init(true);  // the group's callback on the button
  GameCenterUtility::isGameCenterOpen = true;
  // Marks the overlay as presented in the frame before, so the next update sees the change to not
  // presented and starts the closing hand-over.
  controller.lastIsPresentingGameCenter = true;
  w.Step();  // the controller's update starts it
  // Taken after the step, so offset 0 is the frame in which the hand-over began. Input returns two
  // frames later and the focus pause ends two after that, hence the offsets 2 and 4.
  start = engine::Time::frameCount();
  EXPECT_FALSE(controller.lastIsPresentingGameCenter);
  EXPECT_TRUE(controller._wip_isWaitingForDelay);
  button.Click();
  w.Step(4);
  EXPECT_THAT(middleware.calls, ::testing::ElementsAre(Frame(2, "master on"), Frame(4, "focus pause off")))
      << "a click while it runs opens nothing";
  EXPECT_FALSE(GameCenterUtility::isGameCenterOpen);
  EXPECT_EQ(SelectableGroup::SelectedGroup(), &menu);
  EXPECT_FALSE(controller._wip_isWaitingForDelay);
}

TEST_F(AccessPointTest, EnablingAndDisablingHideTheEntriesOnlyWhereTheAutomaticFlagsSaySo) {
  engine::Node& entry = w.CreateNode("Entry");
  controller.gameCenterMenuEntries = {&entry};
  for (const bool autoEnable : {false, true})
    for (const bool autoDisable : {false, true}) {
      SCOPED_TRACE(std::string(autoEnable ? "enable" : "-") + (autoDisable ? " disable" : " -"));
      controller.autoEnable = autoEnable;
      controller.autoDisable = autoDisable;
      // The entry is shown again before each switch, so a hidden entry can be put down to that one
      // switch. The component starts out enabled, which is why disabling comes first in each
      // round.
      entry.SetActive(true);
      controller.SetEnabled(false);
      EXPECT_EQ(entry.activeSelf(), !autoDisable);
      entry.SetActive(true);
      controller.SetEnabled(true);
      EXPECT_EQ(entry.activeSelf(), !autoEnable) << "shown never: the access point is not available";
    }
}

}  // namespace
}  // namespace Roadmoor
