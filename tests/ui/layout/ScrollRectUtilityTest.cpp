/*
 * Checks rectangle arithmetic and scrolling on nodes in a headless world, where y grows upwards
 * and a top-left rectangle hangs down from its position. Each scrolling case builds a new list,
 * sets its vertical position, runs one scroll and compares a normalised position or an edge in
 * world space. Vertical position 1 shows the top of a list and 0 its bottom. The viewport is
 * centred on the origin, so one 100 high spans -50 to 50.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/ui/layout/ScrollListFixture.h"
#include "ui/layout/RectExtensions.h"
#include "ui/layout/RectTransformUtility.h"
#include "ui/layout/ScrollRectUtility.h"

namespace scroll_testing {
namespace {

using Cindervale::UI::ScrollRectUtility;
using engine::Rect;

// The parent's left edge is at x 1000 and its top at y 0, so the child at {100, -50} spans x 1100
// to 1300 and y -150 to -50 in the world.
TEST(RectTransformUtilityTest, RectanglesOfNodesInWorldLocalAndParentSpace) {
  engine::testing::HeadlessWorld world;
  auto& parentNode = world.CreateNode("Parent");
  auto& parent = TopLeftRect(parentNode, {1000, 0}, {400, 200});
  auto& child = TopLeftRect(world.CreateNode("Child", &parentNode), {100, -50}, {200, 100});
  auto& square = TopLeftRect(world.CreateNode("Square"), {0, 0}, {100, 100});
  auto& flat = TopLeftRect(world.CreateNode("Flat"), {0, 0}, {0, 0});

  // Both names give the same rectangles.
  for (const auto& world_rect : {std::function<Rect(const RectTransform&)>(
                                     &Tarnwick::UI::RectTransformUtility::RectTransformToWorldRect),
                                 std::function<Rect(const RectTransform&)>([](const RectTransform& r) {
                                   return Cindervale::UI::RectTransformUtility::RectTransformToWorldRect(&r);
                                 })}) {
    EXPECT_EQ(world_rect(child), (Rect{1100, -150, 200, 100}));
  }
  EXPECT_EQ(Tarnwick::UI::RectTransformUtility::RectTransformToLocalRect(child), (Rect{0, -100, 200, 100}));
  EXPECT_EQ(Cindervale::UI::RectTransformUtility::RectTransformToWorldRect(nullptr), Rect{});

  using Cindervale::UI::RectTransformUtility;
  // Offset and size are fractions of the parent, measured from its bottom-left corner: x (1100 -
  // 1000) / 400, y (-150 + 200) / 200, size 200 / 400 by 100 / 200.
  EXPECT_EQ(RectTransformUtility::RectTransformToRelativeRect(child, parent),
            (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
  EXPECT_EQ(RectTransformUtility::RectTransformToRelativeRect(child, flat), Rect{}) << "no infinity, no NaN";
  // The smaller axis ratio counts: 100 / 200 = 0.5 across against 100 / 100 = 1 down.
  EXPECT_FLOAT_EQ(RectTransformUtility::GetScaleToFitRectTransform(child, square), 0.5f)
      << "200 x 100 into 100";
  EXPECT_FLOAT_EQ(RectTransformUtility::GetScaleToFitRectTransform(flat, square), 0.0f);
}

TEST(RectExtensionsTest, EncapsulateGrowsOnlyAsFarAsNeeded) {
  const Rect r{0, 0, 10, 10};
  EXPECT_EQ(RectExtensions::Encapsulate(r, engine::Vector2(5, 5)), r);
  EXPECT_EQ(RectExtensions::Encapsulate(r, engine::Vector2(-5, 20)), (Rect{-5, 0, 15, 20}));
  // The union runs from 0 to 25 in x and from -5 to 10 in y.
  EXPECT_EQ(RectExtensions::Encapsulate(r, Rect{5, -5, 20, 5}), (Rect{0, -5, 25, 15}));
  EXPECT_EQ(RectExtensions::Encapsulate(r, Rect{2, 2, 2, 2}), r);
}

// One scroll of a list that starts at a vertical position, and where it ends up.
struct ScrollCase {
  const char* name;
  int count;
  Vector2 entrySize;
  Vector2 viewportSize;
  float startVertical;
  std::function<void(ScrollList&)> scroll;
  std::function<void(ScrollList&)> check;
};

// The second argument is the grid, one column by as many rows as entries, so an amount of 1 is one
// entry's height; negative amounts go down.
void Tiles(ScrollList& l, float amount) {
  ScrollRectUtility::ScrollTiledList({0, amount}, {1, static_cast<float>(l.entries.size())}, l.scroll);
}
void Select(ScrollList& l, int index) { ScrollRectUtility::ScrollListToSelection(l.entry(index), l.scroll); }
float Vertical(const ScrollList& l) { return l.scroll.verticalNormalizedPosition(); }

// Selecting moves the list by the least distance that shows the entry. Entry 2 of the 50 high ones
// spans 100 to 150 below the top, so a view of 120 must move 30; entry 1 ends at 100 and moves
// nothing. Scrolling by tiles is clamped: at 0.1 only 40 of travel remains, and a request for 150
// ends at 0.
TEST(ScrollRectUtilityTest, TileScrollsAndScrollsToASelection) {
  const float viewBottom = -60, viewTop = 60;  // of a 120 high viewport
  const ScrollCase cases[] = {
      // Set to 0, a list no taller than its view rests on the view's bottom edge.
      {"a short list scrolled by a tile is set to 0",
       2,
       {100, 40},
       {100, 100},
       1,
       [](auto& l) { Tiles(l, -1); },
       [](auto& l) { EXPECT_FLOAT_EQ(l.WorldRect(*l.content).yMin(), -50); }},
      {"a short list scrolled to an entry is set to 0",
       2,
       {100, 40},
       {100, 100},
       1,
       [](auto& l) { Select(l, 1); },
       [](auto& l) { EXPECT_FLOAT_EQ(l.WorldRect(*l.content).yMin(), -50); }},
      {"one tile down moves a tenth of the content",
       10,
       {100, 50},
       {100, 100},
       1,
       [](auto& l) { Tiles(l, -1); },
       [](auto& l) {
         // Ten entries of 50 make 500 of content, which leaves 400 of travel for a view of 100.
         // One tile is 500 / 10 = 50, so the position falls by 50 / 400 to 0.875.
         EXPECT_FLOAT_EQ(l.content->anchoredPosition().y, 50);
         EXPECT_FLOAT_EQ(Vertical(l), 1 - 50.0f / 400);
       }},
      {"one tile up from the top stays at the top",
       10,
       {100, 50},
       {100, 100},
       1,
       [](auto& l) { Tiles(l, 1); },
       [](auto& l) { EXPECT_FLOAT_EQ(Vertical(l), 1); }},
      {"three tiles down from near the bottom stop at the bottom",
       10,
       {100, 50},
       {100, 100},
       0.1f,
       [](auto& l) { Tiles(l, -3); },
       [](auto& l) { EXPECT_FLOAT_EQ(Vertical(l), 0); }},
      {"a half-hidden entry below scrolls up to the bottom edge",
       10,
       {100, 50},
       {100, 120},
       1,
       [](auto& l) { Select(l, 2); },
       [=](auto& l) { EXPECT_FLOAT_EQ(l.WorldRect(l.entry(2)).yMin(), viewBottom); }},
      {"an entry above scrolls down to the top edge",
       10,
       {100, 50},
       {100, 120},
       0,
       [](auto& l) { Select(l, 3); },
       [=](auto& l) { EXPECT_FLOAT_EQ(l.WorldRect(l.entry(3)).yMax(), viewTop); }},
      {"a visible entry moves nothing",
       10,
       {100, 50},
       {100, 120},
       1,
       [](auto& l) { Select(l, 1); },
       [](auto& l) { EXPECT_FLOAT_EQ(Vertical(l), 1); }},
      {"an entry taller than the view aligns its bottom edge",
       5,
       {100, 200},
       {100, 100},
       1,
       [](auto& l) { Select(l, 2); },
       [](auto& l) { EXPECT_FLOAT_EQ(l.WorldRect(l.entry(2)).yMin(), -50); }},
      {"an entry wider than the view aligns its left edge",
       3,
       {300, 50},
       {100, 100},
       1,
       [](auto& l) {
         // Starts at the right end, where the view shows x 200 to 300 of the entry, so reaching 0
         // proves that the horizontal axis moved.
         l.scroll.SetHorizontalNormalizedPosition(1);
         Select(l, 0);
       },
       [](auto& l) { EXPECT_FLOAT_EQ(l.scroll.horizontalNormalizedPosition(), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollList list(c.count, c.entrySize, c.viewportSize);
    list.scroll.SetVerticalNormalizedPosition(c.startVertical);
    c.scroll(list);
    c.check(list);
  }
}

// With content in place both calls would move the list: at 0.5 the view shows 200 to 300 of 500,
// which leaves room to go up, and entry 9 lies at 450 to 500.
TEST(ScrollRectUtilityTest, AScrollViewWithoutContentStaysWhereItIsWithOneErrorPerCall) {
  ScrollList list(10, {100, 50}, {100, 100});
  list.scroll.SetVerticalNormalizedPosition(0.5f);
  list.scroll.content = nullptr;
  ScrollRectUtility::ScrollTiledList({0, 1}, {1, 10}, list.scroll);
  ScrollRectUtility::ScrollListToSelection(list.entry(9), list.scroll);
  list.scroll.content = list.content;
  EXPECT_FLOAT_EQ(Vertical(list), 0.5f);
  EXPECT_EQ(list.world.log().Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(list.world.log().Contains(
      "[ScrollRectUtility] Scroll view <i>'Scroll'</i> has no content or viewport"));
}

TEST(ScrollRectUtilityMathTest, TrimmedRectanglesNormaliseWithZeroOnAnAxisOfNoTravel) {
  // Trimming takes the view's size off the content's: 300 - 100 leaves 200 of travel across, while
  // 80 - 100 would be negative and is held at 0.
  const Rect trimmed = ScrollRectUtility::TrimContentRect({0, 1}, Rect{0, 0, 100, 100}, Rect{0, 0, 300, 80});
  EXPECT_EQ(trimmed, (Rect{0, 100, 200, 0}));
  EXPECT_EQ(ScrollRectUtility::DenormalizePosition({0.5f, 1}, trimmed), Vector2(100, 100));
  // 150 / 200 = 0.75; the axis without travel reports 0, where dividing by its height would give
  // no finite number.
  EXPECT_EQ(ScrollRectUtility::NormalizePosition({150, 42}, trimmed), Vector2(0.75f, 0));
}

}  // namespace
}  // namespace scroll_testing
