/*
 * Checks when pushes and pops reach UIManager's menu stack and what the menu on top then controls.
 * With a hub, a request first subscribes a hop and the change lands in a late update after it; an
 * immediate push, or a manager without a hub, changes the stack within the call. One change of
 * each kind can be pending at a time, and a further request is refused with a log line. Tests that
 * loop over cases pop back to an empty stack and settle, so that each case starts alike.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UIManagerTestSupport.h"
#include "engine/testing/AddBeforeWaking.h"
#include "input/CursorUtil.h"
#include "platform/GameCenterAccessPointController.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;
using Mode = PauseManager::PauseMode;
using Pointer = MenuOverlayPointerMode;

class MenuStack : public UIManagerTest {
 protected:
  // Lets every pending change land.
  void Settle() { world.Step(3); }
};

TEST_F(MenuStack, APushLandsOneLateUpdateAfterTheHopItsRequestSubscribed) {
  struct Case {
    const char* name;
    bool fromLateUpdate;
    int framesAfterRequest;
  };
  const Case cases[] = {{"from the update", false, 1}, {"from a late update", true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& menu = Menu(c.name);
    auto& dropped = Menu("Dropped");
    bool requested = false;
    // Keyed by the flag's address, so that the same delegate can be removed from the list later.
    // It captures this loop's locals by reference and must be gone before they are.
    const auto request = UpdateAction::Keyed(&requested, [&] {
      // The delegate stays subscribed while frames are stepped, so the flag limits the request to
      // its first run.
      if (std::exchange(requested, true)) return;
      ui->PushMenu(&menu, false);
      ui->PushMenu(&dropped, false);
    });
    auto& list = c.fromLateUpdate ? hub->onAfterUpdate : hub->onUpdate;
    list.Add(request);
    world.Step();
    ASSERT_TRUE(requested);
    EXPECT_TRUE(log.Contains("[UIManager] Can't push more than one menu per frame!"));
    int frames = 0;
    // The limit of five turns a push that never lands into a failed count instead of an endless
    // loop.
    while (ui->TopMenu() != &menu && frames < 5) {
      EXPECT_TRUE(ui->IsPushPending());
      world.Step();
      ++frames;
    }
    // A request made in the update lands in the next frame. One made in a late update needs a
    // frame more, because its hop cannot run before the following frame.
    EXPECT_EQ(frames, c.framesAfterRequest);
    EXPECT_FALSE(ui->IsPushPending());
    list.Remove(request);
    Settle();
    EXPECT_EQ(ui->ScreenHistory().Screens.size(), 1u);
    EXPECT_FALSE(dropped.node().activeSelf()) << "the refused menu is never shown";
    ui->PopMenu();
    Settle();
    EXPECT_FALSE(ui->HasOpenMenu());
  }
}

TEST_F(MenuStack, PopsAreDeferredLikePushesAndRefusedWhenPendingOrEmpty) {
  ui->PopMenu();
  EXPECT_TRUE(log.Contains("[UIManager] No more poppable menus on the stack!"));
  auto& dialog = Menu("Dialog");
  ui->PushMenu(&dialog, true);
  EXPECT_EQ(ui->TopMenu(), &dialog) << "an immediate push lands within the call";
  ui->PopMenu();
  // Refused while the first pop is pending, so OnPop appears only once in the calls checked at the
  // end.
  ui->PopMenu();
  EXPECT_TRUE(log.Contains("[UIManager] Can't pop more than one menu per frame! Currently popping Dialog"));
  world.Step();
  EXPECT_EQ(ui->TopMenu(), &dialog) << "the hop runs first";
  world.Step();
  EXPECT_FALSE(ui->HasOpenMenu());
  EXPECT_FALSE(dialog.node().activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"Dialog.OnPush", "Dialog.OnPop"}));
}

TEST_F(MenuStack, TheFocusLossOpensThePauseMenuWithinTheCallUnlessAPushIsPending) {
  ui->OpenPauseMenuFromFocusLoss();
  // No frame has been stepped: on focus loss the push cannot wait for a later frame.
  EXPECT_EQ(ui->TopMenu(), pauseMenu);
  EXPECT_TRUE(pause().IsPaused()) << "the pause menu's own mode";
  ui->OpenPauseMenuFromFocusLoss();
  EXPECT_EQ(ui->ScreenHistory().Screens.size(), 1u) << "not while it is visible";
  ui->PopMenu();
  Settle();
  EXPECT_FALSE(pause().IsPaused());

  // A deferred push is left pending on purpose; it blocks even the immediate push of the focus
  // loss.
  ui->PushMenu(&Menu("Dialog"), false);
  ui->OpenPauseMenuFromFocusLoss();
  EXPECT_TRUE(log.Contains("[UIManager] Can't push more than one menu per frame!"));
  EXPECT_FALSE(ui->IsPauseMenuVisible());
}

class MenuStackWithoutHub : public UIManagerTest {
 protected:
  // The false makes the fixture leave out the hub, so there is no later update to defer a change
  // to.
  MenuStackWithoutHub() : UIManagerTest(false) {}
};

TEST_F(MenuStackWithoutHub, PushesAndPopsLandAtOnce) {
  auto& dialog = Menu("Dialog");
  // Asks for a deferred push, which still lands within the call.
  ui->PushMenu(&dialog, false);
  EXPECT_EQ(ui->TopMenu(), &dialog);
  EXPECT_FALSE(ui->IsPushPending());
  ui->PopMenu();
  EXPECT_FALSE(ui->HasOpenMenu());
  EXPECT_FALSE(ui->IsPopPending());
  EXPECT_EQ(calls, (std::vector<std::string>{"Dialog.OnPush", "Dialog.OnPop"}));
}

TEST_F(MenuStack, CloseAllMenusEmptiesTheStackOnTheThirdStepWithoutOnPop) {
  for (const char* name : {"First", "Second", "Third"}) ui->PushMenu(&Menu(name), true);
  ASSERT_TRUE(pause().IsPaused());
  ui->CloseAllMenus();
  world.Step();
  // After one frame all three menus are still there; they go together and not one per frame.
  EXPECT_EQ(ui->ScreenHistory().Screens.size(), 3u);
  world.Step();
  EXPECT_FALSE(ui->HasOpenMenu());
  EXPECT_FALSE(pause().IsPaused());
  EXPECT_EQ(actions.Mode(), "Gameplay");
  EXPECT_TRUE(ui->ManagedCrosshair().IsVisible());
  // Closing everything skips OnPop, so a menu cannot count on that call to undo what its OnPush
  // did.
  EXPECT_THAT(calls, Not(Contains(::testing::EndsWith(".OnPop"))));
}

TEST_F(MenuStack, TheTopMenuDecidesInputPauseChoicesPointerCursorAndGameCentre) {
  struct Case {
    const char* name;
    bool menu;
    GameInputMode inputMode;
    Mode pauseMode;
    Pointer pointer;
    bool allowChoices;
    bool gameCentre;
    // expected
    const char* shownMode;
    bool crosshair;
    bool cursor;
  };
  // The first row pushes nothing, so its menu settings are left empty and only the expected values
  // matter. It also fixes the state each later row must return to after its pop.
  const Case cases[] = {
      {"empty stack", false, {}, {}, {}, {}, {}, "Gameplay", true, false},
      {"a menu's defaults", true, GameInputMode::Menu, Mode::HardPause, Pointer::Cursor, false, false, "Menu", false,
       true},
      // A pause mutes interactions, and with them the crosshair.
      {"a look-at screen", true, GameInputMode::LookAt, Mode::None, Pointer::Crosshair, true, true, "LookAt", true,
       false},
      {"an overlay without input", true, GameInputMode::None, Mode::SoftPause, Pointer::None, false, false, "None",
       false, false},
  };
  input.platformSupport.PlatformSupportsMouse = true;
  // Only the menus decide here, not the controller's own enabling.
  auto& accessPoint = engine::testing::AddBeforeWaking<GameCenterAccessPointController>(
      world.CreateNode("AccessPoint"), [](GameCenterAccessPointController& c) { c.autoEnable = false; });
  ui->gameCenterAccessPoint = &accessPoint;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.menu) {
      ui->PushMenu(&Menu(c.name, [&](RecordingMenu& m) {
        m._gameInputMode = c.inputMode;
        m._pauseMode = c.pauseMode;
        m._pointerMode = c.pointer;
        m._allowPlayerChoices = c.allowChoices;
        m.showGameCenterAccessPoint = c.gameCentre;
      }),
                   true);
    }
    EXPECT_EQ(actions.Mode(), c.shownMode);
    EXPECT_EQ(pause().CurrentPauseMode(), c.menu ? c.pauseMode : Mode::None);
    // With no menu open, choices are allowed, although the row's own field is false.
    EXPECT_EQ(ui->AllowPlayerChoices(), c.menu ? c.allowChoices : true);
    EXPECT_EQ(ui->ManagedCrosshair().IsVisible(), c.crosshair);
    EXPECT_EQ(CursorUtil::_cursorState_UIManager, c.cursor);
    EXPECT_EQ(accessPoint.accessPointEnabled, c.gameCentre);
    if (!c.menu) continue;
    ui->PopMenu();
    Settle();
    EXPECT_EQ(actions.Mode(), "Gameplay") << "the empty stack again";
    EXPECT_TRUE(ui->ManagedCrosshair().IsVisible());
    EXPECT_FALSE(CursorUtil::_cursorState_UIManager);
  }
  ui->Deinit();
  // The flag is static and would carry over into the next test.
  CursorUtil::_cursorState_UIManager = false;
}

TEST_F(MenuStack, MenusThatDisableThePlayerCameraSwitchItOffOnceAndOnAtTheRightPop) {
  engine::Node& node = world.CreateNode("Player Camera");
  node.AddComponent<engine::Camera>();
  auto& camera = node.AddComponent<RegisteredCamera>();
  root->CameraManager()->registeredMainCamera = &camera;
  int offs = 0, ons = 0;
  camera.onDisabled.AddListener(engine::Delegate<void()>::Keyed(&offs, [&] { ++offs; }));
  camera.onActivated.AddListener(engine::Delegate<void()>::Keyed(&ons, [&] { ++ons; }));
  // Only Map and Photo use this; Plain lies below them and leaves the camera alone.
  const auto blind = [](RecordingMenu& m) { m._disablePlayerCamera = true; };
  for (bool vr : {false, true}) {
    SCOPED_TRACE(vr ? "VR" : "flat");
    VR::OXR::enabled = vr;
    offs = ons = 0;
    ui->PushMenu(&Menu("Plain"), true);
    ui->PushMenu(&Menu("Map", blind), true);
    ui->PushMenu(&Menu("Photo", blind), true);
    // Two menus hide the camera, but it is switched off once, by the first of them. In VR it is
    // left on throughout.
    EXPECT_EQ(offs, vr ? 0 : 1);
    EXPECT_EQ(node.activeSelf(), vr);
    ui->PopMenu();
    Settle();
    EXPECT_EQ(node.activeSelf(), vr) << "the map still hides it";
    ui->PopMenu();
    Settle();
    EXPECT_TRUE(node.activeSelf());
    // The camera comes back when Map is popped and Plain is on top, not when the stack empties,
    // and it is switched on once for the two menus that hid it.
    EXPECT_EQ(ons, vr ? 0 : 1);
    ui->PopMenu();
    Settle();
  }
  // The camera's listeners count into this body's locals: it must go before they do.
  engine::Object::DestroyImmediate(&node);
}

}  // namespace
}  // namespace Roadmoor::testing
