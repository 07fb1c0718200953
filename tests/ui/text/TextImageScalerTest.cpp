/*
 * Checks two UI layout helpers in a headless world: one multiplies a node's local scale and can
 * restore it, the other gives sibling rects one common width. Each node is built inactive and
 * activated only once its fields are set, so the component wakes with its final settings. Results
 * are read from the node's scale or the children's size deltas.
 */
#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "ui/text/NormalizeWidthLayoutGroup.h"
#include "ui/text/TextImageScaler.h"

namespace {

using engine::Vector2;
using engine::Vector3;

TEST(TextImageScalerTest, ScalesUpFromTheScaleAtCreationAndBack) {
  engine::testing::HeadlessWorld world;
  auto& node = world.CreateNode("Icon");
  node.SetActive(false);
  node.AddComponent<engine::RectTransform>();
  node.SetLocalScale({2, 2, 1});
  auto& scaler = node.AddComponent<Roadmoor::TextImageScaler>();
  scaler.scaleMultiplier = 1.5f;
  scaler.scaledUp = true;
  // Waking with scaledUp already set applies the multiplier at once: 2 x 1.5 = 3 and, on z, 1 x
  // 1.5 = 1.5.
  node.SetActive(true);
  EXPECT_EQ(node.localScale(), Vector3(3, 3, 1.5f)) << "already scaled up at creation";
  // Scaling starts from the stored base again; compounding would give 4.5.
  scaler.ScaleUp();
  EXPECT_EQ(node.localScale(), Vector3(3, 3, 1.5f)) << "never compounds";
  scaler.ScaleBack();
  EXPECT_EQ(node.localScale(), Vector3(2, 2, 1));
  EXPECT_FALSE(scaler.scaledUp);

  // This node has no RectTransform, so ScaleUp must leave the flag unset and log the node's name.
  auto& bare = world.CreateWith<Roadmoor::TextImageScaler>("Bare");
  bare.ScaleUp();
  EXPECT_FALSE(bare.scaledUp);
  EXPECT_TRUE(
      world.log().Contains("[TextImageScaler] Roadmoor::TextImageScaler on 'Bare' has no rect transform"));
}

TEST(NormalizeWidthLayoutGroupTest, ChildrenTakeTheWidestPreferredWidthInTheHorizontalPass) {
  engine::testing::HeadlessWorld world;
  auto& node = world.CreateNode("Buttons");
  node.SetActive(false);
  auto& rect = node.AddComponent<engine::RectTransform>();
  engine::RectTransform* children[3];
  const char* texts[] = {"Yes", "Cancel", "No"};
  for (int i = 0; i < 3; ++i) {
    auto& child = world.CreateNode(texts[i], &node);
    children[i] = &child.AddComponent<engine::RectTransform>();
    auto& label = child.AddComponent<engine::Text>();
    label.SetText(texts[i]);
    // At size 20 a character is 10 wide, so "Cancel" sets the width for all: 6 x 10 = 60.
    label.fontSize = 20;
  }
  node.AddComponent<Roadmoor::NormalizeWidthLayoutGroup>();
  node.SetActive(true);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  // The flexible height of a label is 0: the height is left to a vertical layout above.
  for (auto* child : children) EXPECT_EQ(child->sizeDelta(), Vector2(60, 0)) << child->node().name();
}

}  // namespace
