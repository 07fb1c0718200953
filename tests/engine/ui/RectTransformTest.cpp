/*
 * Checks how anchors, pivot, position and size delta together place a rectangle in its parent, and
 * how screen points map into its own space. Most expected numbers can be worked out by hand from a
 * parent of 400 by 200 whose pivot is its lower left corner. The tests also cover the rectangle a
 * root canvas provides and which listeners hear of a change of size.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/app/Application.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformDimensionsChange.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Sets the anchors first, since position and size delta are measured against them. The node must
// already have its parent for the anchors to refer to it.
RectTransform& Rectangle(engine::Node& node, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                         Vector2 position, Vector2 sizeDelta) {
  auto& rect = node.AddComponent<RectTransform>();
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(sizeDelta);
  return rect;
}

TEST(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangleInItsParent) {
  engine::testing::HeadlessWorld world;
  auto& parentNode = world.CreateNode("Panel");
  auto& parent = Rectangle(parentNode, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200});
  auto& childNode = world.CreateNode("Entry", &parentNode);
  // Stretched over the parent's right half, 20 narrower, pivot at its centre, 10 up.
  auto& child = Rectangle(childNode, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {-20, 0});

  // The anchors span x from 200 to 400 and y from 0 to 200, so the size is 200 - 20 = 180 by 200.
  // rect() is relative to the pivot, hence -90 and -100, and the pivot sits at the anchors' centre
  // (300, 100) plus 10 up.
  EXPECT_EQ(child.rect(), (Rect{-90, -100, 180, 200}));
  EXPECT_EQ(childNode.localPosition(), Vector3(300, 110, 0));
  std::array<Vector3, 4> corners;
  child.GetWorldCorners(corners);
  // Corner 0 is the lower left and corner 2 the upper right: 300 - 90 = 210 and 300 + 90 = 390.
  EXPECT_EQ(corners[0], Vector3(210, 10, 0));
  EXPECT_EQ(corners[2], Vector3(390, 210, 0));

  // The parent grows and moves: the child follows, its own values unchanged.
  parentNode.SetLocalScale({2, 2, 1});
  parent.SetSizeDelta({600, 200});
  child.GetWorldCorners(corners);
  // In a parent 600 wide the right half runs from 300 to 600, so the child is 280 wide around 450,
  // from 310 to 590. The parent's scale then doubles every coordinate.
  EXPECT_EQ(corners[0], Vector3(2 * 310, 2 * 10, 0));
  EXPECT_EQ(corners[2], Vector3(2 * 590, 2 * 210, 0));
  EXPECT_EQ(child.anchoredPosition(), Vector2(0, 10));
  EXPECT_TRUE(child.IsChildOf(parentNode));
  EXPECT_FALSE(parent.IsChildOf(childNode));
}

TEST(RectTransformTest, OffsetsAndSizesWithCurrentAnchorsKeepTheOtherEdges) {
  engine::testing::HeadlessWorld world;
  auto& parentNode = world.CreateNode("Panel");
  Rectangle(parentNode, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200});
  // The pivot is off centre, so an offset setter that ignored it would shift the opposite edge.
  auto& rect =
      Rectangle(world.CreateNode("Entry", &parentNode), {0, 0}, {1, 1}, {0.25f, 0.5f}, {0, 0}, {0, 0});

  rect.SetOffsetMin({10, 20});
  EXPECT_EQ(rect.offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rect.offsetMax(), Vector2(0, 0));
  rect.SetOffsetMax({-30, -40});
  EXPECT_EQ(rect.offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rect.offsetMax(), Vector2(-30, -40));
  // The insets come off the parent's size: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
  EXPECT_EQ(rect.rect().size(), Vector2(360, 140));

  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  EXPECT_EQ(rect.rect().width, 50);
  // The size delta is the difference from the anchors' span of 400, so a width of 50 is stored as
  // -350.
  EXPECT_EQ(rect.sizeDelta().x, 50 - 400);
}

TEST(RectTransformTest, ARootCanvasCoversTheScreen) {
  engine::testing::HeadlessWorld world;
  auto& canvasNode = world.CreateNode("Canvas");
  auto& canvas = canvasNode.AddComponent<engine::Canvas>();
  auto& inner = world.CreateNode("Inner", &canvasNode).AddComponent<engine::Canvas>();
  EXPECT_TRUE(canvas.isRootCanvas());
  EXPECT_FALSE(inner.isRootCanvas());
  auto* rect = canvasNode.GetComponent<RectTransform>();
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->rect().size(),
            Vector2(engine::Application::device().screenWidth, engine::Application::device().screenHeight));
  // Only the root canvas brings a rectangle with it; the nested one is left without.
  EXPECT_EQ(inner.GetComponent<RectTransform>(), nullptr);
}

TEST(RectTransformUtility, AScreenPointLandsInTheRectanglesOwnSpace) {
  struct Case {
    const char* name;
    Vector3 position, eulerAngles, scale;
    Vector2 screenPoint, local;
    bool found;
  };
  // Points are first taken relative to the position and then through the inverse turn and scale.
  // In the scaled case (300 - 100) / 2 = 100 and (200 - 50) / 2 = 75, and the depth of 40 changes
  // nothing. Turned by 90 degrees, the local x axis points up the screen, so (0, 100) becomes
  // (100, 0).
  const Case cases[] = {
      {"at the origin", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {300, 200}, {300, 200}, true},
      {"moved", {100, 50, 0}, {0, 0, 0}, {1, 1, 1}, {300, 200}, {200, 150}, true},
      {"scaled and in front of the screen", {100, 50, 40}, {0, 0, 0}, {2, 2, 1}, {300, 200}, {100, 75}, true},
      {"turned about the view", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {0, 100}, {100, 0}, true},
      {"edge-on to the screen", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {10, 10}, {-1, -1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessWorld world;
    auto& rect = world.CreateWith<RectTransform>("Container");
    rect.node().SetPosition(c.position);
    rect.node().SetLocalEulerAngles(c.eulerAngles);
    rect.node().SetLocalScale(c.scale);
    // A start value that no successful case yields, so the edge-on case also proves that the
    // output is left untouched on failure.
    Vector2 local{-1, -1};
    EXPECT_EQ(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, c.screenPoint, local), c.found);
    EXPECT_NEAR(local.x, c.local.x, 1e-3);
    EXPECT_NEAR(local.y, c.local.y, 1e-3);
  }
}

// Counts the notifications that reach its own node.
struct ResizeCounter : engine::Component, engine::RectTransformDimensionsChange {
  void OnRectTransformDimensionsChange() override { ++heard; }
  int heard = 0;
};

TEST(RectTransformTest, AChangeOfSizeReachesTheNodesListenersAndThoseOfResizedChildren) {
  engine::testing::HeadlessWorld world;
  auto& parentNode = world.CreateNode("Panel");
  auto& parent = Rectangle(parentNode, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200});
  auto& own = parentNode.AddComponent<ResizeCounter>();
  auto& stretchedNode = world.CreateNode("Stretched", &parentNode);
  Rectangle(stretchedNode, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto& stretched = stretchedNode.AddComponent<ResizeCounter>();
  auto& fixedNode = world.CreateNode("Fixed", &parentNode);
  Rectangle(fixedNode, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
  auto& fixed = fixedNode.AddComponent<ResizeCounter>();

  parent.SetAnchoredPosition({10, 10});
  parent.SetSizeDelta({400, 200});
  EXPECT_EQ(own.heard + stretched.heard + fixed.heard, 0) << "moved, same size";
  // The stretched child's anchors span the parent, so its width follows from 400 to 300. The fixed
  // child's anchors meet in one point, which keeps it at 50 by 50 and its listener silent.
  parent.SetSizeDelta({300, 200});
  EXPECT_EQ(own.heard, 1);
  EXPECT_EQ(stretched.heard, 1) << "its parent's change resized it";
  EXPECT_EQ(fixed.heard, 0);
  stretched.SetEnabled(false);
  parent.SetSizeDelta({200, 200});
  EXPECT_EQ(stretched.heard, 1) << "disabled";
}

}  // namespace
