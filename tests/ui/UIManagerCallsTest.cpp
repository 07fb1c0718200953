/*
 * Calls UIManager's entry points one at a time and reads the effect off the objects wired to it,
 * such as the dialog, the cutscene screen, the fade overlay or the headset's fader. Each test
 * first assigns the controller it needs to the manager's field, since a missing one is logged and
 * the call does nothing. Menu changes that are not pushed as immediate land some frames later, so
 * the tests call Settle before they look at the stack. Time-based checks count frames, 72 to the
 * second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UIManagerTestSupport.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/scenes/SceneManagementService.h"
#include "input/InputMiddleware.h"
#include "ui/localization/TranslationUtils.h"
#include "ui/pause/ModalWindowController.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;

class Calls : public UIManagerTest {
 protected:
  // Three frames are enough for a deferred push or pop to land.
  void Settle() { world.Step(3); }
};

TEST_F(Calls, TheDialogIsPushedAndItsNoAndBackPopIt) {
  engine::Node& node = world.CreateNode("Dialog");
  node.SetActive(false);
  auto& menu = node.AddComponent<RecordingMenu>();
  auto& dialog = node.AddComponent<ModalWindowController>();
  dialog.menuScreen = &menu;
  dialog.headerText = &world.CreateWith<engine::text::TextMesh>("Header");
  ui->modalWindowController = &dialog;
  int yes = 0;
  // The same dialog is opened twice, closed once by No and once by Back, so it must also be usable
  // again after a pop.
  for (bool answerNo : {true, false}) {
    ui->OpenDialogMessageBox("Pause.Dialog.Quit", "General.Yes", "General.No",
                             engine::Delegate<void()>::Keyed(&yes, [&] { ++yes; }));
    EXPECT_EQ(dialog.headerText->text(), Cindervale::TranslationUtils::Translate("Pause.Dialog.Quit"));
    Settle();
    ASSERT_EQ(ui->TopMenu(), &menu);
    if (answerNo) {
      dialog.No();
    } else {
      dialog.Back();
    }
    Settle();
    EXPECT_FALSE(ui->HasOpenMenu());
  }
  // A count of exactly 1 shows that neither No nor Back ran the callback, and that opening the
  // dialog twice did not make it run twice.
  dialog.Yes();
  EXPECT_EQ(yes, 1);
}

TEST_F(Calls, TheCutsceneScreenMutesInteractionsAndHidesTheCrosshairWhileItIsUp) {
  // The screen asks for the crosshair as its pointer, so its own pointer mode is not what hides
  // the crosshair below.
  ui->_cutsceneScreen = &Menu("Cutscene", [](RecordingMenu& m) { m._pointerMode = MenuOverlayPointerMode::Crosshair; });
  ui->PushCutsceneScreen();
  EXPECT_FALSE(root->globalIsInteractablesEnabled());
  EXPECT_FALSE(ui->ManagedCrosshair().IsVisible());
  Settle();
  ui->PushCutsceneScreen();
  EXPECT_FALSE(ui->IsPushPending()) << "not while it is visible";
  // One pop must restore everything, so the refused second push may not have added a mute of its
  // own.
  ui->PopCutsceneScreen();
  Settle();
  EXPECT_FALSE(ui->HasOpenMenu());
  EXPECT_TRUE(root->globalIsInteractablesEnabled());
  EXPECT_TRUE(ui->ManagedCrosshair().IsVisible());
}

TEST_F(Calls, TouchShowsThePauseButtonOtherDevicesHideItAndSomeLeaveIt) {
  struct Case {
    InputSource source;
    bool before, after;
  };
  const Case cases[] = {
      {InputSource::Touch, false, true},        {InputSource::Keyboard, true, false},
      {InputSource::Gamepad, true, false},      {InputSource::Mouse, true, false},
      {InputSource::Unknown, true, true},       {InputSource::XRController, false, false},
  };
  engine::Node& button = world.CreateNode("PauseButton");
  ui->_pauseButtonObject = &button;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    // For the devices that change the button, it starts in the opposite state, so the expected
    // result has to come from the call.
    button.SetActive(c.before);
    ui->UpdatePauseButtonVisibility(c.source);
    EXPECT_EQ(button.activeSelf(), c.after);
  }
}

TEST_F(Calls, EachHeadUpDisplayCallWithoutItsControllerLogsOnceAndDoesNothing) {
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"screenTextController", [&] { ui->DisplayScreenText("Line", 2.0f); }},
      {"playerChoicesController", [&] { ui->ClearPlayerChoices(); }},
      {"hintTextController", [&] { ui->ChangeHintTextAnimation(1); }},
      {"inventoryController", [&] { ui->OpenInventory(); }},
  };
  for (const auto& [controller, call] : calls) {
    SCOPED_TRACE(controller);
    // A new sink for each call, so the count of 1 belongs to that call alone.
    engine::CaptureSink errors;
    call();
    EXPECT_EQ(errors.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(errors.Contains(std::string("[UIManager] No ") + controller + " set!"));
  }
  // With a controller set, the same calls go through: both keys and the animation index must
  // arrive there.
  auto& hints = world.CreateWith<UI::UIHintTextController>("Hints");
  ui->hintTextController = &hints;
  ui->DisplayHintText("Hint.Door", "Hint.Second", 4.0f);
  ui->ChangeHintTextAnimation(1);
  EXPECT_TRUE(hints.IsVisible());
  EXPECT_EQ(hints.Keys()[1], "Hint.Second");
  EXPECT_EQ(hints.Animation(), 1);
}

TEST_F(Calls, TheMagicCameraTakesTheCanvasAboveItAlongEvenWhenItIsInactive) {
  engine::Node& canvas = world.CreateNode("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::Node& panel = world.CreateNode("Panel", &canvas);
  engine::Node& overlay = world.CreateNode("MagicCamera", &panel);
  ui->uiMagicCamera = &overlay;
  // Switched off only after the tree is built, so the search for the canvas has to climb through
  // inactive nodes. It starts at MagicCamera, passes Panel, which has no canvas, and ends at
  // Canvas.
  canvas.SetActive(false);
  ui->ToggleMagicCamera(true);
  EXPECT_TRUE(canvas.activeSelf());
  EXPECT_TRUE(overlay.activeInHierarchy());
  ui->ToggleMagicCamera(false);
  EXPECT_FALSE(canvas.activeSelf());
  EXPECT_FALSE(overlay.activeSelf());
  // Only the two ends of the chain are switched; the node between them keeps its own state.
  EXPECT_TRUE(panel.activeSelf());
}

TEST_F(Calls, ThePerFrameStepRunsFromTheLoadersFinishUntilDeinit) {
  auto& scenes = world.CreateWith<Tarnwick::Services::SceneManagementService>("Scenes");
  locator.Register(scenes);
  ui->Init();
  ui->PushMenu(&Menu("Dialog"), true);
  // Drops the push's own record, so that only per-frame calls are left to compare.
  calls.clear();
  world.Step();
  EXPECT_TRUE(calls.empty()) << "not before the loader finished";
  scenes.onFinished.Invoke();
  // The second finish must not subscribe again, or the next frame would record Dialog.OnUpdate
  // twice.
  scenes.onFinished.Invoke();
  world.Step();
  EXPECT_THAT(calls, ElementsAre("Dialog.OnUpdate")) << "subscribed once";
  ui->Deinit();
  world.Step();
  // The list still holds the one earlier entry, so the frame after Deinit added none.
  EXPECT_THAT(calls, ElementsAre("Dialog.OnUpdate"));
}

TEST_F(Calls, APoppedMenuThatAsksForItClearsTheInteractionAndSubmitButtons) {
  for (bool reset : {false, true}) {
    actions.set->cleared.clear();
    ui->PushMenu(&Menu("Menu", [&](RecordingMenu& m) { m._resetInputOnPop = reset; }), true);
    ui->PopMenu();
    Settle();
    if (reset) {
      // The order matters to this check: the interaction button is cleared first, then submit.
      EXPECT_THAT(actions.set->cleared, ElementsAre(actions.interaction.get(), actions.navigationSubmit.get()));
    } else {
      EXPECT_TRUE(actions.set->cleared.empty());
    }
  }
}

TEST_F(Calls, AMenuTakesTheSelectableGroupOnItsOwnNodeWhenNoneIsSet) {
  engine::Node& node = world.CreateNode("Menu");
  node.SetActive(false);
  auto& group = node.AddComponent<SelectableGroup>();
  auto& menu = node.AddComponent<RecordingMenu>();
  // The node wakes only once both components are on it, and no group is assigned by hand, so the
  // menu has to find its neighbour itself.
  node.SetActive(true);
  EXPECT_EQ(menu.SelectableGroup(), &group);
}

TEST_F(Calls, OnAFlatScreenTheFadeTintsTheOverlayAndRunsItAlongItsCurve) {
  // Without an overlay script the call only logs, so this comes before the script is assigned.
  ui->FadeOutScene(1.0f, engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(log.Contains("[UIManager] No fadeAlphaScript set!"));
  engine::Node& node = world.CreateNode("Fade");
  auto& group = node.AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  auto& image = node.AddComponent<engine::Image>();
  auto& fade = node.AddComponent<Tarnwick::UI::FadeAlpha>();
  fade.animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  ui->fadeAlphaScript = &fade;
  ui->Init();
  const engine::Color red(1, 0, 0, 1);
  ui->FadeOutScene(1.0f, red);
  EXPECT_EQ(image.color, red);
  // 36 frames are 0.5 s, half of the one-second linear curve, hence an alpha near 0.5. The
  // tolerance of 0.03 covers about two frames, at 1/72 each.
  world.Step(36);
  EXPECT_NEAR(group.alpha, 0.5f, 0.03f);
  world.Step(40);
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
  ui->FadeInScene(0.5f, engine::Color(0, 0, 0, 1));
  // The fade back takes 0.5 s, or 36 frames, so 40 are enough to finish it.
  world.Step(40);
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
  EXPECT_TRUE(node.activeSelf()) << "a curve fade leaves the overlay active";
  EXPECT_EQ(image.color, engine::Color(0, 0, 0, 1));
}

TEST_F(Calls, InVRMenusHoldTheBlackBoxAndTheFadeHoldsTheHeadsetFader) {
  VR::OXR::enabled = true;
  auto& rig = world.CreateWith<VR::OXR_Rig>("Rig");
  auto& box = world.CreateWith<VR::OXRBlackBackgroundBox>("Box");
  box.HideResetingLock(0.0f);  // as after the first scene set: the box starts shown
  rig.blackBackgroundBox = &box;
  VR::OXR_Rig::staticRig = &rig;
  auto& fader = world.CreateWith<VR::OXRScreenFader>("Fader");
  // An unusual shade, so that finding it on the box shows the manager put it there.
  ui->fadeColorVR = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);

  ui->PushMenu(&Menu("Dialog"), true);
  EXPECT_EQ(box.LockCounter(), 1);
  EXPECT_EQ(box.color, ui->fadeColorVR);
  ui->PopMenu();
  // The lock is given back within PopMenu, before the deferred pop lands, which is why Settle
  // comes only after this check.
  EXPECT_EQ(box.LockCounter(), 0);
  Settle();

  // A duration of 0 reaches the full alpha within the call; no frame is stepped before the checks.
  ui->FadeOutScene(0.0f, engine::Color(0, 0, 0, 1));
  EXPECT_EQ(fader.lockingObjects.size(), 1u);
  EXPECT_FLOAT_EQ(fader.currentAlpha(), 1.0f);
  ui->FadeInScene(0.0f, engine::Color(0, 0, 0, 1));
  EXPECT_EQ(fader.lockingObjects.size(), 0u);
  EXPECT_FLOAT_EQ(fader.currentAlpha(), 0.0f);
  // The static pointer outlives the test, while the rig belongs to this test's world.
  VR::OXR_Rig::staticRig = nullptr;
}

}  // namespace
}  // namespace Roadmoor::testing
