/*
 * Checks that labels below a node are scaled by the physical size of the screen, and scaled again
 * when the resolution or the font size setting changes. Each test configures a screen first,
 * builds its labels on an inactive node and then activates it, which is when the scaler applies
 * its factor. The screen is set through a static call and outlasts a test, so the fixture puts a
 * fixed one back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Text.h"
#include "framework/services/GameEventService.h"
#include "tests/ui/text/TextFixture.h"
#include "ui/text/FontSizeScaler.h"

namespace text_testing {
namespace {

using Roadmoor::FontSizeScaler;

// Counts only the horizontal call, so one full layout run adds one to passes.
class Relayout : public engine::Component, public engine::ILayoutController {
 public:
  void SetLayoutHorizontal() override { ++passes; }
  void SetLayoutVertical() override {}
  int passes = 0;
};

class FontSizeScalerTest : public TextTest {
 protected:
  ~FontSizeScalerTest() override { UseScreen(1920, 1080, 400); }
  static void UseScreen(int width, int height, float dpi) {
    // ASSERT_TRUE needs a function returning void; on failure it leaves only this helper, and the
    // calling test runs on.
    std::string error;
    ASSERT_TRUE(engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", std::filesystem::temp_directory_path().string()},
         .device = {.screenWidth = width, .screenHeight = height, .screenDpi = dpi}},
        error))
        << error;
  }
};

TEST_F(FontSizeScalerTest, TheScreensSizeClassScalesTheRememberedSizesRoundedUp) {
  // The first case has a diagonal of √(6² + 10²) ≈ 11.7 inches and factor 1.25, so 15 becomes
  // 18.75 and then 19. At 30 inches 11.25 becomes 12, which tells rounding up from rounding to
  // nearest. The 29 and 30 inch cases sit on either side of a limit.
  const struct {
    const char* name;
    int width, height;
    float dpi;
    float scale;
    int size;  // of a 15 label
  } cases[] = {
      {"6 x 10 inches, about 11.7", 600, 1000, 100, 1.25f, 19},
      {"30 inches", 1800, 2400, 100, 0.75f, 12},
      {"9.4 inches rounds to 9", 564, 752, 100, 1.5f, 23},
      {"18 inches", 1080, 1440, 100, 1.0f, 15},
      {"29 inches", 1740, 2320, 100, 1.0f, 15},
      {"no dpi counts as 96: 1920 x 1080 is 23 inches", 1920, 1080, 0, 1.0f, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseScreen(c.width, c.height, c.dpi);
    engine::Node& node = InactiveNode("Screen");
    auto& label = world.CreateNode("Label", &node).AddComponent<engine::Text>();
    label.fontSize = 15;
    auto& hidden = InactiveNode("Hidden", &node).AddComponent<engine::Text>();
    hidden.fontSize = 15;
    auto& scaler = node.AddComponent<FontSizeScaler>();
    node.SetActive(true);
    EXPECT_FLOAT_EQ(scaler.appliedScale, c.scale);
    EXPECT_EQ(label.fontSize, c.size);
    EXPECT_EQ(hidden.fontSize, c.size) << "inactive labels too";
    // A second run must start from 15 again; starting from the scaled 19 would give 23.75 and so
    // 24.
    scaler.ScaleFontSizes();
    EXPECT_EQ(label.fontSize, c.size) << "from the remembered size";
    engine::Object::Destroy(&node);
  }
  EXPECT_TRUE(log->Contains("FontSizeScaler is deprecated. Use 'TextController' instead."));
}

TEST_F(FontSizeScalerTest, ResolutionAndFontSettingChangesScaleAgainAndRelayOutTheNode) {
  UseScreen(600, 1000, 100);
  auto& events = world.CreateWith<Tarnwick::Services::GameEventService>("Events");
  locator.Register(events);
  StartServices();
  engine::Node& node = InactiveNode("Screen");
  node.AddComponent<engine::RectTransform>();
  auto& relayout = node.AddComponent<Relayout>();
  auto& label = world.CreateNode("Label", &node).AddComponent<engine::Text>();
  label.fontSize = 20;
  auto& scaler = node.AddComponent<FontSizeScaler>();
  node.SetActive(true);
  EXPECT_EQ(label.fontSize, 25);
  world.Step();
  EXPECT_EQ(relayout.passes, 1) << "marked for the rendering step";

  UseScreen(1800, 2400, 100);
  events.onResolutionOrDPIChanged.Invoke();
  EXPECT_EQ(label.fontSize, 15);
  UseScreen(600, 1000, 100);
  // The setting change makes the scaler read the screen again: 20 x 1.25 = 25.
  Record().ApplyFontSizeSettings(10);
  EXPECT_EQ(label.fontSize, 25) << "the setting's factor itself is not used";

  // Once disabled, the scaler must ignore the event; the large screen would otherwise give 15.
  scaler.SetEnabled(false);
  UseScreen(1800, 2400, 100);
  events.onResolutionOrDPIChanged.Invoke();
  EXPECT_EQ(label.fontSize, 25);
}

}  // namespace
}  // namespace text_testing
