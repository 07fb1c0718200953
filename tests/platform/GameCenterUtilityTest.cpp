#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "platform/GameCenterAccessPointController.h"
#include "platform/GameCenterUtility.h"
#include "tests/ui/selection/SelectionTestSupport.h"

namespace Roadmoor {
namespace {

class GameCenterUtilityTest : public testing::SelectionTest {};

TEST_F(GameCenterUtilityTest, HidesTheAccessPointAndInitialisesTheMenusGroupWithItsLinks) {
  auto& point = w.CreateNode("AccessPoint");
  auto& controller = point.AddComponent<GameCenterAccessPointController>();
  auto& canvas = point.AddComponent<engine::CanvasGroup>();
  SelectableGroup& pointGroup = Group("AccessPointGroup", &point);
  SelectableGroup& menu = Group("Menu", nullptr, SelectableGroup::AutoNavigationMode::VerticalInGroup);
  engine::Selectable& top = Control("Continue", &menu.node(), 0, 20);
  engine::Selectable& bottom = Control("Quit", &menu.node(), 0, 0);
  ASSERT_FALSE(menu.IsInitialized());

  GameCenterUtility::SetupGameCenterAccessPointEnvironment(&controller, &canvas, &pointGroup, &menu, true, true);

  EXPECT_EQ(canvas.alpha, 0.0f);
  EXPECT_FALSE(canvas.blocksRaycasts);
  EXPECT_FALSE(canvas.interactable);
  EXPECT_FALSE(pointGroup.enabled());
  EXPECT_TRUE(controller.accessPointEnabled);
  EXPECT_TRUE(controller.autoToggling);
  ASSERT_TRUE(menu.IsInitialized());
  EXPECT_EQ(menu.DiscoveredSelectables().size(), 2u);
  EXPECT_EQ(top.navigation().selectOnDown.Get(), &bottom);
  EXPECT_EQ(bottom.navigation().selectOnUp.Get(), &top);

  // Every part may be missing.
  GameCenterUtility::SetupGameCenterAccessPointEnvironment(nullptr, nullptr, nullptr, nullptr, false, false);
}

}  // namespace
}  // namespace Roadmoor
