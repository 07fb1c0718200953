/*
 * Checks how a scroll view turns a normalized position into an anchored position of its content
 * and back, and how the event system chooses its current instance and drops a destroyed selection.
 * The scroll tests share one fixture tree, scroll node over viewport over content, and change only
 * sizes, scale or references before reading the result.
 */
#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// A 100 x 100 viewport over a 300 x 500 content pinned at its upper-left corner.
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    auto& viewNode = world.CreateNode("Viewport", &scrollNode);
    view = &viewNode.AddComponent<RectTransform>();
    view->SetSizeDelta({100, 100});
    content = &world.CreateNode("Content", &viewNode).AddComponent<RectTransform>();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({300, 500});
    scroll.viewport = view;
    scroll.content = content;
  }

  // Members initialise in this order: scrollNode is created in world and scroll is added to
  // scrollNode, so neither may move above what it uses.
  engine::testing::HeadlessWorld world;
  engine::Node& scrollNode = world.CreateNode("Scroll");
  engine::ScrollRect& scroll = scrollNode.AddComponent<engine::ScrollRect>();
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, TheNormalizedPositionMovesTheContentAndIsReadBack) {
  EXPECT_EQ(scroll.normalizedPosition(), Vector2(0, 1)) << "left and top edges together";
  // The content exceeds the view by 300 - 100 = 200 across and 500 - 100 = 400 down, so x = 1
  // moves it 200 left and y = 0 lifts it by 400.
  scroll.SetNormalizedPosition({1, 0});
  EXPECT_EQ(content->anchoredPosition(), Vector2(-200, 400)) << "right and bottom edges together";
  scroll.SetNormalizedPosition({0.25f, 0.5f});
  EXPECT_EQ(content->anchoredPosition(), Vector2(-50, 200));
  EXPECT_EQ(scroll.normalizedPosition(), Vector2(0.25f, 0.5f));

  // Scaled views move the content in its own units.
  scrollNode.SetLocalScale({2, 2, 1});
  // Only y may change here. Its way back is 200 content units; measured at the doubled scale it
  // would be 400 and overshoot to -200.
  scroll.SetVerticalNormalizedPosition(1);
  EXPECT_EQ(content->anchoredPosition(), Vector2(-50, 0));
}

TEST_F(ScrollRectTest, ContentNoLargerThanTheViewReadsZeroAndAMissingContentIsIgnored) {
  content->SetSizeDelta({100, 60});
  EXPECT_EQ(scroll.normalizedPosition(), Vector2(0, 0));
  // The height left over is negative, 60 - 100 = -40, so position 0 lowers the content by 40
  // instead of lifting it.
  scroll.SetNormalizedPosition({0, 0});
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, -40)) << "lower edges together";

  scroll.content = nullptr;
  scroll.SetNormalizedPosition({1, 1});
  EXPECT_EQ(scroll.normalizedPosition(), Vector2(0, 0));
  scroll.viewport = nullptr;
  EXPECT_EQ(scroll.viewRect(), nullptr) << "the scroll view has no rect transform of its own";
}

TEST(EventSystemTest, TheCurrentOneIsTheLatestEnabledAndItsSelectionReadsAbsentOnceDestroyed) {
  engine::testing::HeadlessWorld world;
  EXPECT_EQ(engine::EventSystem::current(), nullptr);
  auto& first = world.CreateWith<engine::EventSystem>("First");
  auto& second = world.CreateWith<engine::EventSystem>("Second");
  EXPECT_EQ(engine::EventSystem::current(), &second);
  second.SetEnabled(false);
  EXPECT_EQ(engine::EventSystem::current(), &first);

  auto& button = world.CreateNode("Button");
  first.SetSelectedGameObject(&button);
  EXPECT_EQ(first.currentSelectedGameObject(), &button);
  engine::Object::Destroy(&button);
  EXPECT_EQ(first.currentSelectedGameObject(), nullptr);
}

}  // namespace
