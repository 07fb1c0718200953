/*
 * Checks what UIManager does once per frame: it turns button presses into opening the pause menu
 * or popping the top one, updates the top menu, and runs the gate that holds back the interaction
 * button after a pause. The button table reads the manager's pending flags right after the press,
 * before the change lands, and then lets it settle. Its rows share one manager, so flags and stack
 * have to be put back after each.
 */
#include <gtest/gtest.h>

#include "UIManagerTestSupport.h"

namespace Roadmoor::testing {
namespace {

using Mode = PauseManager::PauseMode;

class FrameStep : public UIManagerTest {
 protected:
  void Settle() { world.Step(3); }
  void Clear() {
    // Pending changes land first, so that the close finds the stack at rest. The close itself also
    // takes frames, hence the second Settle.
    Settle();
    ui->CloseAllMenus();
    Settle();
    ui->PrettyPleaseDontPause = false;
    input.platformSupport.PlatformRequiresCombinedCancelPauseButton = false;
  }
};

TEST_F(FrameStep, TheButtonsOpenThePauseMenuOrPopTheTopByTheFirstRuleThatApplies) {
  enum class Top { None, Menu, PauseMenu };
  enum class Button { Cancel, NavigationCancel, Pause };
  struct Case {
    const char* name;
    Top top;
    bool allowPause, disableCancel, combined, pending, dontPause;
    Button button;
    const char* expected;
  };
  // With the combined button, _allowPause on the top menu decides: true opens the pause menu,
  // false pops. _disableCancel stops cancel on an ordinary menu, yet pause still pops the pause
  // menu.
  const Case cases[] = {
      {"cancel without a menu", Top::None, false, false, false, false, false, Button::Cancel, "nothing"},
      {"pause without a menu", Top::None, false, false, false, false, false, Button::Pause, "opens"},
      {"the combined button without a menu", Top::None, false, false, true, false, false, Button::Cancel, "opens"},
      {"cancel on a menu", Top::Menu, false, false, false, false, false, Button::Cancel, "pops"},
      {"navigation cancel on a menu", Top::Menu, false, false, false, false, false, Button::NavigationCancel, "pops"},
      {"pause on a menu without pause", Top::Menu, false, false, false, false, false, Button::Pause, "nothing"},
      {"the combined button on a menu without pause", Top::Menu, false, false, true, false, false, Button::Pause,
       "pops"},
      {"the combined button on a menu with pause", Top::Menu, true, false, true, false, false, Button::Cancel, "opens"},
      {"cancel on a menu that disables it", Top::Menu, false, true, false, false, false, Button::Cancel, "nothing"},
      {"pause on the pause menu", Top::PauseMenu, false, false, false, false, false, Button::Pause, "pops"},
      {"pause on the pause menu without cancel", Top::PauseMenu, false, true, false, false, false, Button::Pause,
       "pops"},
      {"pause while a change is pending", Top::None, false, false, false, true, false, Button::Pause, "nothing"},
      {"pause while asked not to", Top::None, false, false, false, false, true, Button::Pause, "nothing"},
      {"cancel while asked not to", Top::Menu, false, false, false, false, true, Button::Cancel, "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.platformSupport.PlatformRequiresCombinedCancelPauseButton = c.combined;
    const auto configure = [&](MenuOverlayBase& m) {
      m._allowPause = c.allowPause;
      m._disableCancel = c.disableCancel;
    };
    if (c.top == Top::Menu) ui->PushMenu(&Menu("Menu", configure), true);
    if (c.top == Top::PauseMenu) {
      // The pause menu is the fixture's single instance, so its flags are set in place and must be
      // reset at the end of the row. The other menus are made anew for each row.
      configure(*pauseMenu);
      ui->PushMenu(pauseMenu, true);
    }
    if (c.pending) ui->PushMenu(&Menu("Pending"), false);
    ui->PrettyPleaseDontPause = c.dontPause;
    // Tells a push that was already waiting from one the button caused. In the pending row this is
    // true, so a push still pending afterwards counts as "nothing".
    const bool pushBefore = ui->IsPushPending();
    Press(c.button == Button::Cancel             ? actions.cancel
          : c.button == Button::NavigationCancel ? actions.navigationCancel
                                                 : actions.pause);
    const char* outcome = ui->IsPopPending() ? "pops" : !pushBefore && ui->IsPushPending() ? "opens" : "nothing";
    EXPECT_STREQ(outcome, c.expected);
    Settle();
    // "opens" only says that some push is pending; once it has landed, the top must be the pause
    // menu.
    if (std::string(c.expected) == "opens") {
      EXPECT_EQ(ui->TopMenu(), pauseMenu);
    }
    pauseMenu->_allowPause = pauseMenu->_disableCancel = false;
    Clear();
  }
}

TEST_F(FrameStep, SetCancelEnabledTakesEffectAtTheNextPushOrPop) {
  auto& lower = Menu("Lower");
  ui->PushMenu(&lower, true);
  auto& upper = Menu("Upper");
  ui->PushMenu(&upper, true);
  // Called after the push, so the manager still works with the value it copied then.
  upper.SetCancelEnabled(false);
  Press(actions.cancel);
  EXPECT_TRUE(ui->IsPopPending()) << "the copy taken at the push still allows it";
  Settle();
  ASSERT_EQ(ui->TopMenu(), &lower);
  lower.SetCancelEnabled(false);
  // Pushing and popping another menu makes Lower the top again, and that pop reads its changed
  // setting.
  ui->PushMenu(&upper, true);
  ui->PopMenu();
  Settle();
  Press(actions.cancel);
  EXPECT_FALSE(ui->IsPopPending()) << "read again by the pop";
}

TEST_F(FrameStep, TheTopMenuGetsOnUpdateEachFrame) {
  ui->PushMenu(&Menu("Dialog"), true);
  calls.clear();
  // Called directly and not through world steps, so two calls must give exactly two records.
  ui->OnUpdate();
  ui->OnUpdate();
  EXPECT_EQ(calls, (std::vector<std::string>{"Dialog.OnUpdate", "Dialog.OnUpdate"}));
}

TEST_F(FrameStep, TheInteractionGateBlocksTwoUnpausedFramesAndPressesMadeDuringThePause) {
  struct Frame {
    bool paused, press, release;
    bool canPress, canRelease;
  };
  // The release side opens only after a press seen while the gate is open: the fifth row's press
  // sets canRelease, the sixth row's release still finds it set, and the seventh has it off again.
  // The press in the first row falls in the pause, so the release in the fourth does not count.
  const Frame frames[] = {
      {true, true, false, false, false},    // pressed while paused
      {false, false, false, false, false},  // first unpaused frame
      {false, false, false, false, false},  // second
      {false, false, true, true, false},    // third: open again, but that press was not seen
      {false, true, false, true, true},     // a fresh press
      {false, false, true, true, true},     // its release counts
      {false, false, false, true, false},
  };
  auto& interaction = FakeActions::Of(actions.interaction);
  ASSERT_TRUE(ui->CanUseInteractionWasPressed) << "open from the start";
  int index = 0;
  for (const Frame& f : frames) {
    SCOPED_TRACE(index++);
    // The pause is entered or left only when a row differs from the current state, so repeated
    // rows do not stack pauses.
    if (f.paused && !pause().IsPaused()) pause().EnterPause(Mode::HardPause);
    if (!f.paused && pause().IsPaused()) pause().ExitPause();
    interaction.wasPressed = f.press;
    interaction.wasReleased = f.release;
    // One direct call per row, so each row stands for exactly one frame.
    ui->OnUpdate();
    EXPECT_EQ(ui->CanUseInteractionWasPressed, f.canPress);
    EXPECT_EQ(ui->CanUseInteractionWasReleased, f.canRelease);
  }
}

}  // namespace
}  // namespace Roadmoor::testing
