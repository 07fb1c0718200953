// The crosshair's show-or-hide policy and its graphics.
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "ui/ManagedCrosshair.h"

namespace {

using Roadmoor::UI::ManagedCrosshair;
using Roadmoor::UI::UICrosshairController;
using Graphic = UICrosshairController::CrosshairGraphic;

class CrosshairTest : public ::testing::Test {
 protected:
  CrosshairTest() {
    engine::Node& node = world.CreateNode("Crosshair");
    node.SetActive(false);
    graphics = &node.AddComponent<UICrosshairController>();
    graphics->hideCrosshairCanvasGroup = &node.AddComponent<engine::CanvasGroup>();
    graphics->regularCrosshair = &world.CreateNode("Regular", &node);
    graphics->playerChoiceCrosshair = &world.CreateNode("PlayerChoice", &node);
    node.SetActive(true);
    ManagedCrosshair::interactionsEnabled = [this] { return enabled; };
  }
  ~CrosshairTest() override { ManagedCrosshair::interactionsEnabled = nullptr; }

  engine::testing::HeadlessWorld world;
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
    EXPECT_EQ(crosshair.IsVisible(), c.visible);
    EXPECT_EQ(graphics->hideCrosshairCanvasGroup->alpha, c.visible ? 1.0f : 0.0f);
  }
}

TEST_F(CrosshairTest, ThePlayerChoiceGraphicAndBackEndsRegular) {
  ManagedCrosshair crosshair(graphics);
  crosshair.ChangeGraphic(Graphic::PlayerChoice);
  EXPECT_TRUE(graphics->playerChoiceCrosshair->activeSelf());
  crosshair.ChangeGraphic(Graphic::Regular);
  EXPECT_EQ(graphics->CurrentCrosshair(), graphics->regularCrosshair.Get());
  EXPECT_FALSE(graphics->playerChoiceCrosshair->activeSelf());
  EXPECT_TRUE(graphics->regularCrosshair->activeSelf());
}

}  // namespace
