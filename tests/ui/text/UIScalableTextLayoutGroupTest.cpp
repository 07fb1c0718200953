/*
 * Exercises a layout group that sets the font sizes of the texts below it and sizes their rects
 * and padding nodes. The fixture builds the group inactive, tests hang texts under it and set
 * options, and activation then runs the first sizing. Later changes arrive through the
 * OnApplyFontSettings event, which carries the new scale. Expected sizes follow from the font
 * setting, the language factor, the base sizes and the group's width.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/TextMesh.h"
#include "engine/ui/Text.h"
#include "tests/ui/text/TextFixture.h"
#include "ui/text/FontSizeScaler.h"
#include "ui/text/UIScalableTextLayoutGroup.h"

namespace text_testing {
namespace {

using engine::RectTransform;
using Roadmoor::UIScalableTextLayoutGroup;

class GroupTest : public TextTest {
 protected:
  // The group's node, 1000 wide, not yet created.
  engine::Node& GroupNode() {
    // Each call also points the shared group member at the new component, so options set
    // afterwards apply to the latest node.
    engine::Node& node = InactiveNode("Group");
    node.AddComponent<RectTransform>().SetSizeDelta({1000, 500});
    group = &node.AddComponent<UIScalableTextLayoutGroup>();
    return node;
  }
  // The decltype cast converts the size to the type that the component uses, so one helper serves
  // both kinds of text.
  template <class T>
  T& TextIn(engine::Node& parent, int size, std::string text = "") {
    engine::Node& node = world.CreateNode("Text", &parent);
    node.AddComponent<RectTransform>();
    T& component = node.AddComponent<T>();
    component.fontSize = static_cast<decltype(component.fontSize)>(size);
    component.SetText(std::move(text));
    return component;
  }

  UIScalableTextLayoutGroup* group = nullptr;
};

TEST_F(GroupTest, UniformSizesRoundTheSettingThenTruncateTheLanguageStep) {
  StartServices();
  engine::Node& node = GroupNode();
  auto& label = TextIn<engine::Text>(node, 8);
  auto& mesh = TextIn<engine::text::TextMesh>(node, 8);
  group->uniformFontSize = 15;
  UseLanguageFactor(1.5f);
  node.SetActive(true);
  EXPECT_EQ(label.fontSize, 22) << "15 x 1.5 = 22.5, truncated";
  EXPECT_EQ(mesh.fontSize, 22.0f);

  UseLanguageFactor(1.0f);
  // The setting's product is rounded with halves going to the even number: 45 x 0.5 = 22.5 gives
  // 22, while 47 x 0.5 = 23.5 gives 24.
  const struct {
    int uniform;
    float scale;
    int size;
  } cases[] = {{45, 0.5f, 22}, {47, 0.5f, 24}, {20, 1.2f, 24}};
  for (const auto& c : cases) {
    group->uniformFontSize = c.uniform;
    Record().OnApplyFontSettings.Invoke(c.scale);
    EXPECT_EQ(label.fontSize, c.size) << c.uniform << " x " << c.scale;
  }
  // While disabled the group must ignore the event; following it would give 20 x 2 = 40.
  group->SetEnabled(false);
  Record().OnApplyFontSettings.Invoke(2.0f);
  EXPECT_EQ(label.fontSize, 24) << "no longer following";
  // With a language factor of 1 the value is cut to 10, not rounded to 11.
  EXPECT_EQ(group->GetLocaScaledFontSize(10.9f), 10);
}

TEST_F(GroupTest, OwnSizesAreTakenOnceAndFromAFontSizeScalerAbove) {
  StartServices();
  engine::Node& screen = InactiveNode("Screen");
  screen.AddComponent<RectTransform>();
  screen.AddComponent<Roadmoor::FontSizeScaler>().autoFindAllAtCreation = false;
  // The scaler wakes before any text exists below it; the test writes the one remembered size
  // itself.
  screen.SetActive(true);
  auto* scaler = screen.GetComponent<Roadmoor::FontSizeScaler>();

  engine::Node& node = GroupNode();
  node.SetParent(&screen);
  auto& remembered = TextIn<engine::Text>(node, 12);
  auto& own = TextIn<engine::Text>(node, 30);
  // The entry is keyed by the text's instance id and wins over its current size, so the base is 10
  // and not 12. The second text has no entry and keeps 30 as its base.
  scaler->originalFontSizes[remembered.GetInstanceID()] = 10;
  group->applyUniformFontSize = false;
  node.SetActive(true);
  EXPECT_EQ(group->originalTextSizes, (std::vector<float>{10, 30}));
  EXPECT_EQ(remembered.fontSize, 10);

  Record().OnApplyFontSettings.Invoke(2.0f);
  EXPECT_EQ(remembered.fontSize, 20);
  EXPECT_EQ(own.fontSize, 60);
  // Scaling the last size would leave 60 x 1 = 60 here.
  Record().OnApplyFontSettings.Invoke(1.0f);
  EXPECT_EQ(own.fontSize, 30) << "from the base size, not the last one";

  // A text that joins later has no base size and keeps its own.
  auto& late = TextIn<engine::Text>(node, 17);
  Record().OnApplyFontSettings.Invoke(2.0f);
  EXPECT_EQ(late.fontSize, 17);
  EXPECT_EQ(own.fontSize, 60);
}

// With own widths each padding is its text plus 40: 100 + 40 = 140 and 300 + 40 = 340. With
// uniform widths both take 380, the widest text's 300 plus 80. The height is 20 + 40 = 60 in both
// modes.
TEST_F(GroupTest, PaddingElementsAreSizedAroundTheirTexts) {
  const struct {
    bool uniform;
    float first, second;
  } cases[] = {{true, 380, 380}, {false, 140, 340}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uniform ? "uniform" : "own widths");
    engine::Node& node = GroupNode();
    group->recalcTextRectSize = true;
    group->recalcPaddingRectSize = true;
    group->makeAllUniformWidth = c.uniform;
    // The explicit return type matters: without it the lambda would return a node by value instead
    // of a reference.
    auto padding = [&](engine::Node& parent) -> engine::Node& {
      engine::Node& p = world.CreateNode("Padding", &parent);
      p.AddComponent<RectTransform>();
      return p;
    };
    engine::Node& firstPadding = padding(node);
    engine::Node& secondPadding = padding(node);
    auto& short10 = TextIn<engine::Text>(firstPadding, 20, std::string(10, 'x'));            // 100 wide
    auto& long30 = TextIn<engine::text::TextMesh>(secondPadding, 20, std::string(30, 'x'));  // 300 wide
    node.SetActive(true);

    EXPECT_EQ(short10.GetComponent<RectTransform>()->rect().size(), engine::Vector2(100, 20));
    EXPECT_EQ(long30.GetComponent<RectTransform>()->rect().size(), engine::Vector2(300, 20));
    EXPECT_EQ(firstPadding.GetComponent<RectTransform>()->rect().size(), engine::Vector2(c.first, 60));
    EXPECT_EQ(secondPadding.GetComponent<RectTransform>()->rect().size(), engine::Vector2(c.second, 60));
    EXPECT_FLOAT_EQ(group->maxTextWidth, 1000 - 2 * 20) << "from the group's own width";
    // The next round builds a fresh group, so the old tree is dropped first.
    engine::Object::Destroy(&node);
  }

  // Capped at the group's width less its padding.
  engine::Node& node = GroupNode();
  // The 30 characters want 300, but the group leaves 240 - 2 x 20 = 200.
  node.GetComponent<RectTransform>()->SetSizeDelta({240, 100});
  group->recalcTextRectSize = true;
  group->useMaxWidth = true;
  auto& wide = TextIn<engine::Text>(node, 20, std::string(30, 'x'));
  node.SetActive(true);
  EXPECT_EQ(wide.GetComponent<RectTransform>()->rect().width, 200);
}

}  // namespace
}  // namespace text_testing
