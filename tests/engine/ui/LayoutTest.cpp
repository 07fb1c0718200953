/*
 * Checks when layout passes run, in which order and for which nodes, and how text contributes its
 * preferred size. Recorders placed on the nodes write each pass into a shared trace, which makes
 * the order of a rebuild directly comparable. Rebuilds are either forced at once or marked and
 * left to the world's next step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace {

using engine::Vector2;
using ::testing::ElementsAre;

// Does no layout of its own; it only appends the node's name with ".h" or ".v" to the trace it was
// given by reference.
class Recorder : public engine::Component, public engine::ILayoutController {
 public:
  explicit Recorder(std::vector<std::string>& trace) : trace_(trace) {}
  void SetLayoutHorizontal() override { trace_.push_back(node().name() + ".h"); }
  void SetLayoutVertical() override { trace_.push_back(node().name() + ".v"); }

 private:
  std::vector<std::string>& trace_;
};

class LayoutTest : public ::testing::Test {
 protected:
  engine::Node& Group(const std::string& name, engine::Node* parent) {
    auto& node = world.CreateNode(name, parent);
    node.AddComponent<engine::RectTransform>();
    node.AddComponent<Recorder>(trace);
    return node;
  }

  engine::testing::HeadlessWorld world;
  std::vector<std::string> trace;
};

TEST_F(LayoutTest, ARebuildRunsEveryHorizontalPassTopDownThenEveryVerticalOne) {
  auto& root = Group("root", nullptr);
  auto& a = Group("a", &root);
  Group("a1", &a);
  // Neither the disabled controller on b nor the inactive node c may show up in the trace.
  Group("b", &root).GetComponent<Recorder>()->SetEnabled(false);
  Group("c", &root).SetActive(false);

  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root.GetComponent<engine::RectTransform>());

  EXPECT_THAT(trace, ElementsAre("root.h", "a.h", "a1.h", "root.v", "a.v", "a1.v"));
}

TEST_F(LayoutTest, AMarkedRebuildRunsOnceFromTheTopOfItsControllersInTheRenderingStep) {
  auto& root = Group("root", nullptr);
  auto& a = Group("a", &root);
  auto& leaf = world.CreateNode("leaf", &a);
  auto& leafRect = leaf.AddComponent<engine::RectTransform>();
  auto& other = Group("other", nullptr);

  // The leaf has no controller itself, so the mark climbs through a to root, the topmost one. The
  // mark on a climbs to the same root, and the two are merged into a single rebuild.
  engine::LayoutRebuilder::MarkLayoutForRebuild(leafRect);
  engine::LayoutRebuilder::MarkLayoutForRebuild(*a.GetComponent<engine::RectTransform>());
  EXPECT_TRUE(trace.empty());
  world.Step();
  EXPECT_THAT(trace, ElementsAre("root.h", "a.h", "root.v", "a.v"));

  trace.clear();
  world.Step();
  EXPECT_TRUE(trace.empty()) << "a rebuild is not repeated";

  engine::LayoutRebuilder::MarkLayoutForRebuild(*other.GetComponent<engine::RectTransform>());
  // Runs the pending rebuild right away, without waiting for a step.
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_THAT(trace, ElementsAre("other.h", "other.v"));
  engine::Object::Destroy(&root);
  engine::LayoutRebuilder::MarkLayoutForRebuild(leafRect);
  world.Step();
  EXPECT_THAT(trace, ElementsAre("other.h", "other.v")) << "a destroyed root is skipped";
}

TEST_F(LayoutTest, TextsAreMeasuredByTheFixedMetric) {
  // Each character is half the font size wide and each line as high as the font size. "ab\nabcd\n"
  // at 10 is 4 * 5 = 20 wide and 30 high, because the trailing break opens a third, empty line; an
  // empty text still has the height of one line.
  const struct {
    const char* text;
    float size;
    Vector2 preferred;
  } cases[] = {
      {"", 20, {0, 20}},
      {"Hello", 20, {50, 20}},
      {"Grüße", 10, {25, 10}},  // characters, not bytes
      {"ab\nabcd\n", 10, {20, 30}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::TextMetrics::PreferredSize(c.text, c.size), c.preferred) << c.text;

  auto& node = world.CreateNode("Label");
  auto& rect = node.AddComponent<engine::RectTransform>();
  auto& label = node.AddComponent<engine::Text>();
  label.SetText("Options");
  label.fontSize = 30;
  auto& mesh = node.AddComponent<engine::text::TextMesh>();
  mesh.SetText("Options!");
  mesh.fontSize = 20;
  // Seven characters of 15 make 105 and eight of 10 make 80.
  EXPECT_FLOAT_EQ(label.preferredWidth(), 105);
  EXPECT_FLOAT_EQ(mesh.preferredWidth(), 80);
  EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(rect), 105) << "the largest element";
  EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(rect), 30);
  EXPECT_FLOAT_EQ(engine::LayoutUtility::GetFlexibleHeight(rect), 0) << "not flexible";
  // A disabled element no longer counts, so the width falls back to the mesh's 80.
  label.SetEnabled(false);
  EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(rect), 80);
}

}  // namespace
