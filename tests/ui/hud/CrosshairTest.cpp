// The crosshair's show-or-hide policy and its graphics.
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "ui/ManagedCrosshair.h"

namespace {

using Roadmoor::UI::ManagedCrosshair;
using Roadmoor::UI::UICrosshairController;
using Graphic = UICrosshairController::CrosshairGraphic;

// 0.1 s at 72 frames per second is 7.2 frames, so ten frames finish one fade but not two.
constexpr int FADE_FRAMES = 10;  // a little over the test's fade of 0.1 s at 72 frames per second

// Builds a crosshair controller with a regular and a player-choice graphic, the regular one
// active. The outer canvas group shows or hides the whole crosshair; the inner one fades when the
// graphic changes.
class CrosshairTest : public ::testing::Test {
 protected:
  CrosshairTest() {
    engine::Node& node = world.CreateNode("Crosshair");
    node.SetActive(false);
    graphics = &node.AddComponent<UICrosshairController>();
    graphics->hideCrosshairCanvasGroup = &node.AddComponent<engine::CanvasGroup>();
    graphics->typeCrosshairCanvasGroup = &world.CreateNode("Graphics", &node).AddComponent<engine::CanvasGroup>();
    graphics->regularCrosshair = &world.CreateNode("Regular", &node);
    graphics->playerChoiceCrosshair = &world.CreateNode("PlayerChoice", &node);
    graphics->playerChoiceCrosshair->SetActive(false);
    graphics->fadeSeconds = 0.1f;
    node.SetActive(true);
    // A static hook that captures this fixture. Tests flip `enabled` to change its answer.
    ManagedCrosshair::interactionsEnabled = [this] { return enabled; };
  }
  // The hook would otherwise outlive the fixture it points to.
  ~CrosshairTest() override { ManagedCrosshair::interactionsEnabled = nullptr; }

  engine::testing::HeadlessWorld world;
  // As a member it exists before the constructor body creates the controller.
  Roadmoor::UpdateManager& hub = world.CreateWith<Roadmoor::UpdateManager>("UpdateManager");
  UICrosshairController* graphics = nullptr;
  bool enabled = true;
};

TEST_F(CrosshairTest, ShowsOnlyWhileWishedEnabledAndNotLocked) {
  enum class Op { Hide, Display, Lock, Unlock, Mute, Unmute, Update };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    bool visible;
  };
  // Display and unlock are not remembered while interactions are off: unmuting and updating
  // afterwards leaves the crosshair hidden. A lock outranks Display, and muting a shown crosshair
  // hides it at the next update.
  const Case cases[] = {
      {"shown at first", {Op::Update}, true},
      {"hidden", {Op::Hide}, false},
      {"hidden then shown", {Op::Hide, Op::Display}, true},
      {"locked on an interactable", {Op::Lock}, false},
      {"unlocked again", {Op::Lock, Op::Unlock}, true},
      {"a display while locked", {Op::Lock, Op::Display}, false},
      {"a display while muted keeps it hidden", {Op::Hide, Op::Mute, Op::Display, Op::Unmute, Op::Update}, false},
      {"muted after a display", {Op::Display, Op::Mute, Op::Update}, false},
      {"an unlock while muted", {Op::Lock, Op::Mute, Op::Unlock, Op::Unmute, Op::Update}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new crosshair for each case, but on the same graphics, so alpha starts from wherever the
    // previous case left it.
    ManagedCrosshair crosshair(graphics);
    enabled = true;
    for (Op op : c.ops) switch (op) {
        case Op::Hide: crosshair.Hide(); break;
        case Op::Display: crosshair.Display(); break;
        case Op::Lock: crosshair.LockOnInteractable(true); break;
        case Op::Unlock: crosshair.LockOnInteractable(false); break;
        case Op::Mute: enabled = false; break;
        case Op::Unmute: enabled = true; break;
        case Op::Update: crosshair.UpdateVisiblity(); break;
      }
    // Enough for a full fade in either direction, so alpha can be compared exactly.
    world.Step(FADE_FRAMES);
    EXPECT_EQ(crosshair.IsVisible(), c.visible);
    EXPECT_EQ(graphics->hideCrosshairCanvasGroup->alpha, c.visible ? 1.0f : 0.0f);
  }
}

TEST_F(CrosshairTest, AChangeFadesTheGraphicOutSwitchesAndFadesItBackIn) {
  ManagedCrosshair crosshair(graphics);
  engine::CanvasGroup& group = *graphics->typeCrosshairCanvasGroup;
  // Starts fully shown, so the fade-out takes its whole 0.1 s.
  group.alpha = 1;
  crosshair.ChangeGraphic(Graphic::PlayerChoice);
  // About 0.04 s, less than half of the fade-out.
  world.Step(3);
  EXPECT_LT(group.alpha, 1.0f);
  EXPECT_EQ(graphics->CurrentCrosshair(), graphics->regularCrosshair.Get()) << "switched only once faded out";
  // 13 frames in all, or 0.18 s: the fade-out is over and the graphic has been switched.
  world.Step(FADE_FRAMES);
  EXPECT_EQ(graphics->CurrentCrosshair(), graphics->playerChoiceCrosshair.Get());
  EXPECT_TRUE(graphics->playerChoiceCrosshair->activeSelf());
  EXPECT_FALSE(graphics->regularCrosshair->activeSelf());
  // 23 frames in all, or 0.32 s, which covers the fade-out and the fade-in.
  world.Step(FADE_FRAMES);
  EXPECT_EQ(group.alpha, 1.0f);
}

TEST_F(CrosshairTest, ThePlayerChoiceGraphicAndBackWithinOneFadeOutEndsRegular) {
  ManagedCrosshair crosshair(graphics);
  graphics->typeCrosshairCanvasGroup->alpha = 1;
  crosshair.ChangeGraphic(Graphic::PlayerChoice);
  world.Step(2);
  // Comes while the first fade-out still runs, so the later wish must replace the waiting one.
  crosshair.ChangeGraphic(Graphic::Regular);
  // 30 frames are about 0.42 s, room for fading out and back in.
  world.Step(3 * FADE_FRAMES);
  EXPECT_EQ(graphics->CurrentCrosshair(), graphics->regularCrosshair.Get());
  EXPECT_TRUE(graphics->regularCrosshair->activeSelf());
  EXPECT_FALSE(graphics->playerChoiceCrosshair->activeSelf());
  EXPECT_EQ(graphics->typeCrosshairCanvasGroup->alpha, 1.0f);
}

}  // namespace
