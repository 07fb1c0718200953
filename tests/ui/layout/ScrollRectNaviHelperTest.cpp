/*
 * Checks how the helper moves a scroll view, either by following the event system's selection or
 * by tiles, lines and pages on request. NaviList builds the list and the helper, and the tests
 * read the result from the content's anchored position or the normalized position, where 1 is the
 * top.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/devtools/UISkin.h"
#include "engine/ui/EventSystem.h"
#include "tests/ui/layout/ScrollListFixture.h"
#include "ui/layout/ScrollRectNaviHelper.h"

namespace scroll_testing {
namespace {

using Roadmoor::ScrollRectNaviHelper;

// A 10-entry list of 50 high entries in a 100 high view, at its top, with a helper made as a
// scene makes it: fields first, then creation.
struct NaviList : ScrollList {
  // The content is 500 high in a view of 100. The event system is a member with an initializer, so
  // it exists before this body creates the helper.
  explicit NaviList(bool followNavigation, float lineHeight = 50) : ScrollList(10, {100, 50}, {100, 100}) {
    auto& node = world.CreateNode("Helper");
    node.SetActive(false);
    helper = &node.AddComponent<ScrollRectNaviHelper>();
    helper->_scrollRect = &scroll;
    helper->_childContainer = content;
    helper->_updatePositionFromNavigation = followNavigation;
    helper->_runtimeHierarchySkin = std::make_shared<engine::devtools::UISkin>();
    helper->_runtimeHierarchySkin->lineHeight = lineHeight;
    scroll.SetVerticalNormalizedPosition(1);
    node.SetActive(true);
  }
  [[nodiscard]] float Vertical() const { return scroll.verticalNormalizedPosition(); }

  engine::EventSystem& events = world.CreateWith<engine::EventSystem>("EventSystem");
  ScrollRectNaviHelper* helper = nullptr;
};

TEST(ScrollRectNaviHelperTest, TheListFollowsEachNewSelectionOnceAndOnceAfterEachEnable) {
  NaviList list(true);
  list.events.SetSelectedGameObject(&list.entry(4).node());
  list.world.Step();
  // Entry 4 ends 250 below the content's top, so the content moves up by 150 to bring that edge to
  // the view's bottom at -50.
  EXPECT_FLOAT_EQ(list.WorldRect(list.entry(4)).yMin(), -50) << "bottom edges meet";

  // The player scrolls away: the unchanged selection does not pull the list back...
  list.scroll.SetVerticalNormalizedPosition(1);
  list.world.Step(2);
  EXPECT_FLOAT_EQ(list.Vertical(), 1);
  // ...until the list is shown again.
  list.helper->SetEnabled(false);
  // Enabling forgets the last selection handled, so the same entry is scrolled to once more.
  list.helper->SetEnabled(true);
  list.world.Step();
  EXPECT_FLOAT_EQ(list.WorldRect(list.entry(4)).yMin(), -50);

  // A selection outside the list, or none, leaves it where it is.
  list.scroll.SetVerticalNormalizedPosition(1);
  for (engine::Node* outside : {&list.scrollNode, static_cast<engine::Node*>(nullptr)}) {
    list.events.SetSelectedGameObject(outside);
    list.world.Step();
    EXPECT_FLOAT_EQ(list.Vertical(), 1);
  }
  EXPECT_EQ(list.world.log().Count(engine::LogLevel::Error), 0);
}

TEST(ScrollRectNaviHelperTest, WithoutFollowingNavigationItSwitchesItselfOffAndScrollsOnRequest) {
  NaviList list(false);
  // With nothing to follow, the helper disables itself at creation; its scroll methods still work
  // when called.
  EXPECT_FALSE(list.helper->enabled());
  list.events.SetSelectedGameObject(&list.entry(4).node());
  list.world.Step();
  EXPECT_FLOAT_EQ(list.Vertical(), 1);

  EXPECT_EQ(list.helper->ChildCount(), 10);
  // Negative amounts scroll down. One tile is the content's height divided by the child count, 500
  // / 10 = 50, so -2 moves by 100 and the +1 after it goes back to 50.
  list.helper->ScrollVerticalTiles(-2);
  EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 100) << "two tenths of 500";
  list.helper->ScrollTiles({0, 1});
  EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 50);
}

// A line moves by the skin's lineHeight, so -3 lines of 25 give 75. A page is as many lines as fit
// the view: 100 / 50 = 2 lines, or 100. A height of 0 must move nothing and keep the position
// finite.
TEST(ScrollRectNaviHelperTest, TheRuntimeHierarchyScrollsBySkinLinesAndPages) {
  struct Case {
    const char* name;
    float lineHeight;
    void (ScrollRectNaviHelper::*scroll)(float);
    float amount;
    float movedBy;
  } cases[] = {
      {"a line", 50, &ScrollRectNaviHelper::ScrollRuntimeHierarchyTiles, -1, 50},
      {"a line of 25", 25, &ScrollRectNaviHelper::ScrollRuntimeHierarchyTiles, -3, 75},
      {"a page of two lines", 50, &ScrollRectNaviHelper::ScrollRuntimeHierarchyPages, -1, 100},
      {"a line height of 0", 0, &ScrollRectNaviHelper::ScrollRuntimeHierarchyTiles, -1, 0},
      {"pages of a line height of 0", 0, &ScrollRectNaviHelper::ScrollRuntimeHierarchyPages, -1, 0},
  };
  // A new list for each case, so every movement is measured from the top.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NaviList list(false, c.lineHeight);
    (list.helper->*c.scroll)(c.amount);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, c.movedBy);
    EXPECT_TRUE(std::isfinite(list.Vertical()));
  }

  // Without a skin, and then without a scroll view, the request is logged and the content stays
  // put.
  NaviList list(false);
  list.helper->_runtimeHierarchySkin = nullptr;
  list.helper->ScrollRuntimeHierarchyPages(-1);
  list.helper->_scrollRect = nullptr;
  list.helper->ScrollVerticalTiles(-1);
  EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 0);
  EXPECT_TRUE(list.world.log().Contains("[ScrollRectNaviHelper] No runtime hierarchy skin set"));
  EXPECT_TRUE(list.world.log().Contains("[ScrollRectNaviHelper] No scroll view set"));
}

}  // namespace
}  // namespace scroll_testing
