/*
 * Loads a settings panel from JSON through the scene reader and checks that fields, references and
 * wake-up behaviour arrive in the live components. The types are registered first, then the reader
 * parses, steps through and activates the content. The test then reads the fader, button, slider
 * and toggle settings back from the nodes, and moves the slider once to see that its label
 * follows.
 */
#include <gtest/gtest.h>

#include "engine/data/SceneFile.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITypes.h"
#include "ui/UITypes.h"
#include "ui/faders/FadeAlpha.h"
#include "ui/faders/GraphicsFader.h"
#include "ui/widgets/MultiGraphicsButton.h"
#include "ui/widgets/UISliderWidget.h"

namespace {

// A settings panel as content describes it: a fading panel, a tinting button, a slider
// widget and a toggle group.
constexpr const char* PANEL = R"({"nodes": [
  {"id": 1, "name": "Panel", "components": [
    {"type": "engine.CanvasGroup"},
    {"type": "Tarnwick.UI.FadeAlpha", "fields": {"defaultFadeSeconds": 0.5, "animationCurve": [[0, 0], [1, 1]]}},
    {"type": "Roadmoor.GraphicsFader", "fields": {"fadeInTime": 0.25, "autoDetectFadeInGraphics": true,
                                                  "fadeOutSelectables": [{"ref": 2, "component": "Cindervale.UI.MultiGraphicsButton"}]}}]},
  {"id": 2, "name": "Back", "parent": 1, "components": [
    {"type": "engine.Image", "fields": {"color": [1, 0, 0, 1]}},
    {"type": "Cindervale.UI.MultiGraphicsButton", "fields": {
      "targetGraphic": {"ref": 2, "component": "engine.Image"}, "interactable": false, "transition": "ColorTint",
      "colors": {"disabledColor": [0.5, 0.5, 0.5, 0.5], "fadeDuration": 0},
      "_additionalGraphics": [{"ref": 3, "component": "engine.Text"}]}}]},
  {"id": 3, "name": "Label", "parent": 2, "components": [{"type": "engine.Text"}]},
  {"id": 4, "name": "Volume", "parent": 1, "components": [
    {"type": "engine.Slider", "fields": {"maxValue": 10, "wholeNumbers": true, "value": 4}},
    {"type": "engine.text.TextMesh"},
    {"type": "Roadmoor.UISliderWidget", "fields": {"slider": {"ref": 4, "component": "engine.Slider"},
                                                   "numericLabel": {"ref": 4, "component": "engine.text.TextMesh"},
                                                   "maxValue": 10, "valueAsPercentage": false}}]},
  {"id": 5, "name": "Choices", "parent": 1, "components": [{"type": "engine.ToggleGroup"}]},
  {"id": 6, "name": "A", "parent": 5, "components": [
    {"type": "engine.Toggle", "fields": {"isOn": true, "group": {"ref": 5, "component": "engine.ToggleGroup"}}}]}
]})";

TEST(WidgetScene, APanelOfWidgetsLoadsWithItsSettings) {
  engine::testing::HeadlessWorld world;
  // The content names components by type string, so the three registrations must come before the
  // reader looks the names up.
  engine::RegisterUITypes();
  engine::text::RegisterTextTypes();
  Roadmoor::UI::RegisterUITypes();
  engine::SceneReader reader(world.world().activeScene(), "Panel");
  ASSERT_TRUE(reader.Parse(PANEL));
  // The largest possible limit lets one call build all the nodes.
  reader.Step(SIZE_MAX);
  reader.Activate();
  // The panel refers to the button on node 2, which is listed after it, so a count of zero also
  // covers references that point forward.
  EXPECT_EQ(reader.context().errorCount(), 0);
  // Node 1 is the one entry without a parent, which makes it the root.
  engine::Node& panel = *reader.roots().front();

  auto* fade = panel.GetComponent<Tarnwick::UI::FadeAlpha>();
  EXPECT_FLOAT_EQ(fade->defaultFadeSeconds, 0.5f);
  // The JSON does not set canvasGroup; the component is expected to hold the one on its own node.
  EXPECT_EQ(fade->canvasGroup.Get(), panel.GetComponent<engine::CanvasGroup>());
  EXPECT_FLOAT_EQ(fade->animationCurve.Evaluate(1), 1);
  // The graphics to fade in are not listed in the content either: autoDetectFadeInGraphics
  // collects them. The selectables to fade out come from the explicit reference.
  auto* fader = panel.GetComponent<Roadmoor::GraphicsFader>();
  EXPECT_FLOAT_EQ(fader->fadeInTime, 0.25f);
  EXPECT_EQ(fader->fadeInGraphics.size(), 2u);  // the button's image and its label
  ASSERT_EQ(fader->fadeOutSelectables.size(), 1u);

  auto* back = panel.Find("Back")->GetComponent<Cindervale::UI::MultiGraphicsButton>();
  // A button that loads as not interactable takes its disabled tint on activation, at once because
  // fadeDuration is 0. The tint goes to the canvas renderer's colour, so the image's own red must
  // stay as it was.
  EXPECT_FALSE(back->interactable());
  EXPECT_EQ(back->_additionalGraphics.size(), 1u);
  EXPECT_EQ(back->targetGraphic->canvasRendererColor(), engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(back->targetGraphic->color, engine::Color(1, 0, 0, 1));

  auto* volume = panel.Find("Volume")->GetComponent<Roadmoor::UISliderWidget>();
  EXPECT_EQ(volume->numericLabel->text(), "4");
  // The slider uses whole numbers, so 6.4 becomes 6 before the widget writes the label.
  volume->slider->SetValue(6.4f);
  EXPECT_EQ(volume->numericLabel->text(), "6");
  // The toggle names its group by reference; the group reports a toggle that is on only if that
  // link was made.
  EXPECT_TRUE(panel.Find("Choices")->GetComponent<engine::ToggleGroup>()->AnyTogglesOn());
}

}  // namespace
