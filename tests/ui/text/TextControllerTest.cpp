/*
 * Checks the size a text controller gives its label: the label's default size times the factor of
 * the current language times the factor of the font size setting. The tests start the services,
 * create a controller and then change the setting or the language, which reaches enabled
 * controllers at once. A disabled one catches up when it is enabled again. Sizes are worked out
 * from the remembered default, so repeated changes do not add up.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/ui/text/TextFixture.h"
#include "ui/text/TextController.h"
#include "ui/text/UIScalableTextLayoutGroup.h"

namespace text_testing {
namespace {

using Roadmoor::TextController;

class TextControllerTest : public TextTest {
 protected:
  // The label and its size come before the controller, which looks for its label at creation and
  // takes the size found there as its default. A bestFitMin of 0 leaves best fit off.
  TextController& Controlled(int size, bool enforce = false, int bestFitMin = 0) {
    engine::Node& node = InactiveNode("Label");
    auto& label = node.AddComponent<engine::Text>();
    label.fontSize = size;
    label.resizeTextForBestFit = bestFitMin > 0;
    label.resizeTextMinSize = bestFitMin;
    auto& controller = node.AddComponent<TextController>();
    controller.enforceMaxFontSize = enforce;
    node.SetActive(true);
    return controller;
  }
};

TEST_F(TextControllerTest, TheSizeIsTheRoundedProductOfLanguageDefaultAndSettingFactors) {
  StartServices();
  // Index 0 stands for 0.6, 5 for 1.0 and 10 for 2.0. In the second case 1.1 x 30 x 2.0 = 66 is
  // cut to 64 only because enforce is set. Halves go to the even neighbour, so 22.5 becomes 22
  // while 23.5 becomes 24.
  const struct {
    const char* name;
    int defaultSize;
    int fontScaleIdx;
    float languageFactor;
    bool enforce;
    int bestFitMin;
    int size;
  } cases[] = {
      {"1.1 x 30 x 1.0", 30, 5, 1.1f, false, 0, 33},
      {"1.1 x 30 x 2.0 capped", 30, 10, 1.1f, true, 0, 64},
      {"1.1 x 30 x 2.0 uncapped", 30, 10, 1.1f, false, 0, 66},
      {"22.5 to the even 22", 30, 5, 0.75f, false, 0, 22},
      {"23.5 to the even 24", 47, 5, 0.5f, false, 0, 24},
      {"0.6 x 30 = 18, raised to the best-fit minimum", 30, 0, 1.0f, false, 25, 25},
      {"best fit above its minimum", 30, 5, 1.0f, false, 12, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseLanguageFactor(c.languageFactor);
    // The setting lives on from round to round, so it goes back to factor 1.0 before the next
    // controller is made.
    Record().ApplyFontSizeSettings(5);
    TextController& controller = Controlled(c.defaultSize, c.enforce, c.bestFitMin);
    Record().ApplyFontSizeSettings(c.fontScaleIdx);
    EXPECT_EQ(controller.textComponent->fontSize, c.size);
    if (c.bestFitMin > 0) {
      // With best fit on, the upper limit has to follow the computed size as well.
      EXPECT_EQ(controller.textComponent->resizeTextMaxSize, c.size);
    }
    controller.ResetText();
    EXPECT_EQ(controller.textComponent->fontSize, c.defaultSize);
    engine::Object::Destroy(&controller.node());
  }
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(TextControllerTest, ItFollowsTheSettingOnlyWhileEnabled) {
  StartServices();
  TextController& controller = Controlled(20);
  Record().ApplyFontSizeSettings(6);  // 1.2
  EXPECT_EQ(controller.textComponent->fontSize, 24);
  controller.SetEnabled(false);
  Record().ApplyFontSizeSettings(10);
  EXPECT_EQ(controller.textComponent->fontSize, 24);
  // The change to index 10 was missed while disabled; enabling applies it, 20 x 2.0 = 40.
  controller.SetEnabled(true);
  EXPECT_EQ(controller.textComponent->fontSize, 40) << "the setting in force, taken when enabled";
}

TEST_F(TextControllerTest, MissingServicesLeaveFactorOneAndAMissingLabelIsLogged) {
  // Takes away the locator the fixture made, so the controller finds no service and starts with a
  // factor of 1.
  engine::Object::Destroy(&locator.node());
  TextController& plain = Controlled(20);
  EXPECT_TRUE(log->Contains("ServiceLocator is not instantiated!"));
  EXPECT_EQ(plain.textComponent->fontSize, 20);
  plain.ModifyFontSizeBy(1.5f);
  EXPECT_EQ(plain.textComponent->fontSize, 30);

  log->Clear();
  auto& bare = world.CreateWith<TextController>("NoLabel");
  bare.ModifyFontSizeBy(2);
  // Not instantiated; then no label at creation, when enabled and now.
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 4);
  EXPECT_TRUE(log->Contains("Can't set font size! TextComponent is null!"));
}

// The whole road of a language change: the new language's font factor, then the setting again.
TEST_F(TextControllerTest, ALanguageChangeResizesEveryEnabledControllerAndGroup) {
  // Only Arabic has an entry, with factor 1.5: the controller's 20 becomes 30. English has none
  // and goes back to factor 1.
  fonts->_languageSpecificFonts = {{"ar", "Fonts/Arabic", 1.5f}};
  StartServices();
  TextController& shown = Controlled(20);
  TextController& hidden = Controlled(20);
  hidden.SetEnabled(false);
  engine::Node& groupNode = InactiveNode("Group");
  groupNode.AddComponent<engine::RectTransform>();
  auto& group = groupNode.AddComponent<Roadmoor::UIScalableTextLayoutGroup>();
  group.uniformFontSize = 15;
  auto& grouped = world.CreateNode("Grouped", &groupNode).AddComponent<engine::Text>();
  groupNode.SetActive(true);
  EXPECT_EQ(grouped.fontSize, 15);

  localization.SetLanguageCode("ar");
  EXPECT_EQ(shown.textComponent->fontSize, 30);
  EXPECT_EQ(hidden.textComponent->fontSize, 20);
  EXPECT_EQ(grouped.fontSize, 22) << "22.5 truncated";

  // Going back must give exactly 20 and 15 again, which holds only if the sizes come from the
  // defaults and not from the scaled 30 and 22.
  localization.SetLanguageCode("en");
  EXPECT_EQ(shown.textComponent->fontSize, 20);
  EXPECT_EQ(grouped.fontSize, 15);
}

}  // namespace
}  // namespace text_testing
