/*
 * Checks the static helpers that set up the surroundings of the access point and show or hide its
 * menu entries. The set-up call passes the automatic flags to the controller, hides the canvas,
 * the point's group and the entries, and initialises the menu's group so that its controls are
 * linked. The entry helpers go through a list of nodes that may have gaps. Since the access point
 * is not available here, even a request to show it ends with the entries hidden.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "platform/GameCenterAccessPointController.h"
#include "platform/GameCenterUtility.h"
#include "tests/ui/selection/SelectionTestSupport.h"

namespace Roadmoor {
namespace {

class GameCenterUtilityTest : public testing::SelectionTest {};

TEST_F(GameCenterUtilityTest, EnablingTheAccessPointStillHidesItAndInitialisesTheMenusGroupWithItsLinks) {
  auto& point = w.CreateNode("AccessPoint");
  auto& controller = point.AddComponent<GameCenterAccessPointController>();
  // Both flags start false, so the true values checked later must come from the set-up call.
  controller.autoEnable = controller.autoDisable = false;
  auto& canvas = point.AddComponent<engine::CanvasGroup>();
  engine::Node& entryA = w.CreateNode("Achievements");
  engine::Node& entryB = w.CreateNode("Leaderboard");
  controller.gameCenterMenuEntries = {&entryA, &entryB};
  SelectableGroup& pointGroup = Group("AccessPointGroup", &point);
  SelectableGroup& menu = Group("Menu", nullptr, SelectableGroup::AutoNavigationMode::VerticalInGroup);
  // The controls sit at heights 20 and 0, so vertical navigation has to lead down from `top` to
  // `bottom` and back up. The links appear only once the group is initialised, which is left to
  // the call under test.
  engine::Selectable& top = Control("Continue", &menu.node(), 0, 20);
  engine::Selectable& bottom = Control("Quit", &menu.node(), 0, 0);
  ASSERT_FALSE(menu.IsInitialized());

  GameCenterUtility::SetupGameCenterAccessPointEnvironment(&controller, &canvas, &pointGroup, &menu, true, true);

  EXPECT_FALSE(entryA.activeSelf());
  EXPECT_FALSE(entryB.activeSelf());
  EXPECT_EQ(canvas.alpha, 0.0f);
  EXPECT_FALSE(canvas.blocksRaycasts);
  EXPECT_FALSE(canvas.interactable);
  EXPECT_FALSE(pointGroup.node().activeSelf());
  EXPECT_TRUE(point.activeSelf()) << "only the group's own node";
  EXPECT_TRUE(controller.autoEnable);
  EXPECT_TRUE(controller.autoDisable);
  ASSERT_TRUE(menu.IsInitialized());
  EXPECT_EQ(menu.DiscoveredSelectables().size(), 2u);
  EXPECT_EQ(top.navigation().selectOnDown.Get(), &bottom);
  EXPECT_EQ(bottom.navigation().selectOnUp.Get(), &top);

  // Every part may be missing.
  GameCenterUtility::SetupGameCenterAccessPointEnvironment(nullptr, nullptr, nullptr, nullptr, false, false);
}

TEST_F(GameCenterUtilityTest, SceneNodesSkipNullAndDestroyedEntriesAndANullList) {
  engine::Node& kept = w.CreateNode("Kept");
  engine::Node& gone = w.CreateNode("Gone");
  GameCenterUtility::SceneNodes entries{nullptr, &kept, &gone};
  // Destroyed at once and not at the end of a frame, so the list already holds a dead entry when
  // it is walked. The null entry stands before the live one, which shows that a gap is skipped and
  // does not end the walk.
  engine::Object::DestroyImmediate(&gone);

  GameCenterUtility::EnableSceneNodes(false, &entries);
  EXPECT_FALSE(kept.activeSelf());
  GameCenterUtility::EnableSceneNodes(true, &entries);
  EXPECT_TRUE(kept.activeSelf());
  GameCenterUtility::EnableSceneNodes(true, nullptr);

  // Asked to show, the entries are hidden: the access point is not available.
  GameCenterUtility::EnableGameCenterAccessPoint(true, &entries);
  EXPECT_FALSE(kept.activeSelf());
}

}  // namespace
}  // namespace Roadmoor
