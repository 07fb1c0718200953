/*
 * Checks two components that put translations into labels. One waits for the localisation service,
 * sets its text a single time and disables itself; the other divides a translation at its {0}
 * marker over two labels and does so again on each language change while enabled. Keys and labels
 * are assigned before the node is activated, because activation is when the components start to
 * work.
 */
#include <gtest/gtest.h>

#include "engine/text/TextMesh.h"
#include "engine/ui/Text.h"
#include "tests/ui/text/TextFixture.h"
#include "ui/text/SplitTextLocalizer.h"
#include "ui/text/TextLocalizer.h"

namespace text_testing {
namespace {

using LocalizersTest = TextTest;

TEST_F(LocalizersTest, ATextLocalizerSetsItsTextOnceTheServiceIsThereAndThenStops) {
  engine::Node& node = InactiveNode("Title");
  auto& mesh = node.AddComponent<engine::text::TextMesh>();
  auto& localizer = node.AddComponent<TextLocalizer>();
  localizer.locakey = "Open";
  node.SetActive(true);
  // Without a registered service the localizer stays enabled and keeps trying, which is what lets
  // it succeed in the first step after StartServices.
  world.Step(3);
  EXPECT_EQ(mesh.text(), "");
  EXPECT_TRUE(localizer.enabled());

  StartServices();
  world.Step();
  EXPECT_EQ(mesh.text(), "Open it");
  EXPECT_FALSE(localizer.enabled());

  localization.SetLanguageCode("de");
  world.Step(2);
  EXPECT_EQ(mesh.text(), "Open it") << "set once";
  int lines = 0;
  // An exact count shows that the text was set a single time, which the unchanged label alone
  // would not prove.
  for (const auto& entry : log->entries)
    lines += entry.message == "[Loca] [TextLocalizer] set text for key Open";
  EXPECT_EQ(lines, 1);
}

TEST_F(LocalizersTest, ATextLocalizerWithoutARichTextFailsAtCreation) {
  StartServices();
  auto& localizer = world.CreateWith<TextLocalizer>("Bare");
  EXPECT_TRUE(
      log->Contains("Text component is missing. TextLocalizer component requires a Text component on the "
                    "same scene node."));
  world.Step(2);
  EXPECT_FALSE(localizer.enabled()) << "nothing to set, nothing to retry";
}

TEST_F(LocalizersTest, ASplitTranslationGoesOverTwoLabels) {
  StartServices();
  // The text before the marker loses its trailing space, and exactly one character after the
  // marker is dropped, whatever it is: "{0} to start" gives "to start", but "{0}B" gives nothing.
  // Ä takes two bytes in UTF-8 and must go as one. Line breaks, \r\n included, become a single
  // space.
  const struct {
    const char* translation;
    const char* first;
    const char* second;
  } cases[] = {
      {"Press {0} to start", "Press", "to start"},
      {"A {0} B", "A", "B"},
      {"A {0}B", "A", ""},  // the character after the separator is dropped...
      {"A {0}BC", "A", "C"},
      {"A {0}ÄBC", "A", "BC"},  // ...as a whole character
      {"No marker here", "No marker here", "kept"},
      {"At the end {0}", "At the end", ""},
      {"Two\nlines {0} and\r\nmore", "Two lines", "and more"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.translation);
    // The term is set anew in each round and must be in place before activation, which reads it.
    LocalizationPackage::AddTerm("Split", {c.translation, "", "", ""});
    engine::Node& node = InactiveNode("Split");
    auto& first = world.CreateNode("First", &node).AddComponent<engine::Text>();
    auto& second = world.CreateNode("Second", &node).AddComponent<engine::Text>();
    // Tells a second label left alone, as without a marker, from one that was set to empty text.
    second.SetText("kept");
    auto& split = node.AddComponent<SplitTextLocalizer>();
    split.first = &first;
    split.second = &second;
    split.locaKey = "Split";
    node.SetActive(true);
    EXPECT_EQ(first.text(), c.first);
    EXPECT_EQ(second.text(), c.second);
    engine::Object::Destroy(&node);
  }
}

TEST_F(LocalizersTest, ASplitTranslationFollowsLanguageChangesWhileEnabled) {
  StartServices();
  LocalizationPackage::AddTerm("Split", {"Hello {0} world", "Hallo {0} Welt", "", ""});
  engine::Node& node = InactiveNode("Split");
  auto& first = node.AddComponent<engine::Text>();
  auto& split = node.AddComponent<SplitTextLocalizer>();
  split.first = &first;
  split.locaKey = "Split";
  node.SetActive(true);
  EXPECT_TRUE(log->Contains("[Loca] [SplitTextLocalizer] A label for <i>'Split'</i> is missing"));
  EXPECT_EQ(first.text(), "") << "nothing shown without the second label";

  // The missing label is supplied only now; the language change that follows makes the component
  // try again and fill both labels.
  split.second = &world.CreateNode("Second").AddComponent<engine::Text>();
  Record().languageSettings.languageCode = "de";
  Record().ApplyLanguageSettings();
  EXPECT_EQ(first.text(), "Hallo");
  EXPECT_EQ(split.second->text(), "Welt");

  // After this the switch back to en must leave the German text standing.
  split.SetEnabled(false);
  Record().languageSettings.languageCode = "en";
  Record().ApplyLanguageSettings();
  EXPECT_EQ(first.text(), "Hallo");
}

}  // namespace
}  // namespace text_testing
