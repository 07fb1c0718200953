/*
 * Tests the behaviour of the toggle, slider, radio list, colour-setting and multi-graphic button
 * widgets in a headless world. The fixture offers helpers that build buttons and complete toggles,
 * and two sprites that are told apart by address. Most tests run a table of cases, and in several
 * of them the cases share one widget and build on the state left by the case before. Results are
 * read from labels, sprites, colours, recorded callbacks and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "engine/text/TextTypes.h"
#include "ui/UITypes.h"
#include "ui/widgets/ButtonSetColors.h"
#include "ui/widgets/MultiGraphicsButton.h"
#include "ui/widgets/UIRadiostyleSelection.h"
#include "ui/widgets/UISliderWidget.h"
#include "ui/widgets/UIToggleWidget.h"

namespace {

using engine::text::TextMesh;
using Roadmoor::UIToggleWidget;

class WidgetsTest : public ::testing::Test {
 protected:
  // A new fixture object is made for each test, so these registrations are repeated within one
  // process.
  WidgetsTest() {
    engine::RegisterUITypes();
    engine::text::RegisterTextTypes();
    Roadmoor::UI::RegisterUITypes();
  }
  engine::Button& MakeButton(const std::string& name, engine::Node* parent = nullptr) {
    engine::Node& node = world.CreateNode(name, parent);
    auto& button = node.AddComponent<engine::Button>();
    // SpriteOf relies on the target graphic being this Image.
    button.targetGraphic = &node.AddComponent<engine::Image>();
    return button;
  }
  // The static cast is valid only for buttons whose target graphic is an Image, as MakeButton sets
  // it.
  static engine::Sprite* SpriteOf(const engine::Button& b) {
    return static_cast<engine::Image*>(b.targetGraphic.Get())->sprite.get();
  }
  // A toggle widget as a scene makes it: its parts set before it wakes.
  UIToggleWidget& MakeToggle(engine::Node* parent = nullptr) {
    engine::Node& node = world.CreateNode("Toggle", parent);
    // The height of 30 matters to the radio list test, which expects three rows to add up to 90.
    node.AddComponent<engine::RectTransform>().SetSizeDelta({200, 30});
    node.SetActive(false);
    auto& widget = node.AddComponent<UIToggleWidget>();
    widget.onSprite = on;
    widget.offSprite = off;
    widget.label = &world.CreateNode("Label", &node).AddComponent<TextMesh>();
    widget.onLabel = &world.CreateNode("OnLabel", &node).AddComponent<TextMesh>();
    widget.onButton = &MakeButton("On", &node);
    widget.offButton = &MakeButton("Off", &node);
    node.SetActive(true);
    return widget;
  }

  engine::testing::HeadlessWorld world;
  // Empty sprites are enough, since tests compare pointers and not pictures.
  std::shared_ptr<engine::Sprite> on = std::make_shared<engine::Sprite>();
  std::shared_ptr<engine::Sprite> off = std::make_shared<engine::Sprite>();
};

TEST_F(WidgetsTest, TheToggleShowsItsStateOnItsTwoButtons) {
  UIToggleWidget& widget = MakeToggle();
  // These are the texts a toggle shows after waking, before SetupToggle gives it a name.
  EXPECT_EQ(widget.label->text(), "Toggle Label");
  EXPECT_EQ(widget.onLabel->text(), "On");
  std::vector<bool> raised;
  widget.SetupToggle(false, "Subtitles", engine::Delegate<void(bool)>([&](bool v) { raised.push_back(v); }));
  EXPECT_EQ(widget.label->text(), "Subtitles");

  // The action is a plain function pointer, so the lambdas in the table must not capture anything.
  struct Case {
    const char* step;
    void (*act)(UIToggleWidget&);
    bool isOn;
    std::vector<bool> raised;
  };
  // The order counts, because each step starts from the state before it: off, on, off, on.
  // SetToggle and Toggle raise the callback, while SetIsToggleOn changes the state silently.
  const std::array cases{
      Case{"set up off", [](UIToggleWidget&) {}, false, {}},
      Case{"switched on", [](UIToggleWidget& w) { w.SetToggle(true); }, true, {true}},
      Case{"property off", [](UIToggleWidget& w) { w.SetIsToggleOn(false); }, false, {}},
      Case{"toggled", [](UIToggleWidget& w) { w.Toggle(); }, true, {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Cleared each round, so just the callbacks of the current step are compared.
    raised.clear();
    c.act(widget);
    EXPECT_EQ(widget.IsToggleOn(), c.isOn);
    EXPECT_EQ(raised, c.raised);
    // The button of the current state shows the on-sprite and cannot be pressed.
    const engine::Button& current = c.isOn ? *widget.onButton : *widget.offButton;
    const engine::Button& other = c.isOn ? *widget.offButton : *widget.onButton;
    EXPECT_EQ(SpriteOf(current), on.get());
    EXPECT_FALSE(current.interactable());
    EXPECT_EQ(SpriteOf(other), off.get());
    EXPECT_TRUE(other.interactable());
  }
}

// As a percentage the widget reports (value - min) / (max - min), so 5 in 0 to 10 gives 0.5.
// Otherwise it reports the value itself. The label shows the plain value in both modes.
TEST_F(WidgetsTest, TheSliderWidgetShowsTheValueAndReportsItsShareOrItself) {
  struct Case {
    float min, max, value;
    bool asPercentage;
    float reported;
    const char* shown;
  };
  // In the last case max - min is 0, so the share cannot be computed by division and 0 is
  // expected.
  const std::array cases{
      Case{0, 10, 5, true, 0.5f, "5"},
      Case{0, 10, 5, false, 5, "5"},
      Case{0, 1, 0.25f, true, 0.25f, "0.25"},
      Case{3, 3, 3, true, 0, "3"},  // an empty range reports its start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    engine::Node& node = world.CreateNode("Volume");
    node.SetActive(false);
    auto& slider = node.AddComponent<engine::Slider>();
    auto& widget = node.AddComponent<Roadmoor::UISliderWidget>();
    widget.slider = &slider;
    widget.numericLabel = &node.AddComponent<TextMesh>();
    widget.minValue = c.min;
    widget.maxValue = c.max;
    widget.valueAsPercentage = c.asPercentage;
    std::vector<float> reported;
    widget.onSliderValueChanged += engine::Delegate<void(float)>([&](float v) { reported.push_back(v); });
    // The slider runs to 10 in every case, whatever range the widget has. The widget's minimum and
    // maximum serve the share alone, which is why the label starts at "0" even for the range 3 to
    // 3.
    slider.SetMaxValue(10);
    node.SetActive(true);
    EXPECT_EQ(widget.numericLabel->text(), "0");  // the slider's first value, applied at creation
    // Drops whatever was reported while waking, so the count below covers SetValue alone.
    reported.clear();
    slider.SetValue(c.value);
    // An ASSERT, because reading the first element of an empty vector would be undefined.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], c.reported);
    EXPECT_EQ(widget.numericLabel->text(), c.shown);
  }
}

TEST_F(WidgetsTest, TheNumberLabelStartsAsPlaceholderWithoutASlider) {
  engine::Node& node = world.CreateNode("Volume");
  node.SetActive(false);
  auto& widget = node.AddComponent<Roadmoor::UISliderWidget>();
  // The slider is left unset on purpose; the label then gets its fixed placeholder on waking.
  widget.numericLabel = &node.AddComponent<TextMesh>();
  node.SetActive(true);
  EXPECT_EQ(widget.numericLabel->text(), "booh");
}

TEST_F(WidgetsTest, TheRadioListCopiesItsTemplateForEveryItem) {
  engine::Node& root = world.CreateNode("List");
  auto& rootRect = root.AddComponent<engine::RectTransform>();
  // Kept inactive so that the list has its root, template and items before it wakes.
  root.SetActive(false);
  UIToggleWidget& first = MakeToggle(&root);
  auto& list = root.AddComponent<Roadmoor::UIRadiostyleSelection>();
  list.widgetRoot = &root;
  list.firstWidget = &first;
  list.selectableItems = {"English", "Deutsch", "Français"};
  root.SetActive(true);
  // The rows are checked after a step, when the list has had its start. Three items give three
  // toggles under the root in total, and the root's height becomes 3 x 30 = 90.
  world.Step();
  EXPECT_EQ(root.GetComponentsInChildren<UIToggleWidget>().size(), 3u);
  EXPECT_FLOAT_EQ(rootRect.rect().height, 90);

  // This node is active from the beginning, yet its fields can still be set here because the list
  // does its work in the step below. With no items it must log and leave the three rows under the
  // shared root untouched.
  auto& empty = world.CreateNode("Empty").AddComponent<Roadmoor::UIRadiostyleSelection>();
  empty.widgetRoot = &root;
  empty.firstWidget = &first;
  world.Step();
  EXPECT_TRUE(world.log().Contains("List can not be empty!"));
  EXPECT_EQ(root.GetComponentsInChildren<UIToggleWidget>().size(), 3u);
}

TEST_F(WidgetsTest, ButtonSetColorsTintsFromThePointerAndLogsWhenAsked) {
  engine::Button& button = MakeButton("Play");
  auto& tint = button.node().AddComponent<ButtonSetColors>();
  tint.button = &button;
  tint.normal = {1, 1, 1, 1};
  tint.hover = {0, 1, 0, 1};
  tint.clicked = {1, 0, 0, 1};
  tint.log = true;
  struct Case {
    engine::PointerEvent event;
    engine::Color color;
  };
  // One continuous gesture: enter, press, leave while pressed, release. Leaving keeps the clicked
  // colour, and only the release brings back the normal one, so the order must not change.
  const std::array cases{Case{engine::PointerEvent::Enter, tint.hover}, Case{engine::PointerEvent::Down, tint.clicked},
                         Case{engine::PointerEvent::Exit, tint.clicked}, Case{engine::PointerEvent::Up, tint.normal}};
  for (const Case& c : cases) {
    engine::ExecutePointerEvent(button.node(), c.event);
    EXPECT_EQ(button.targetGraphic->color, c.color);
  }
  std::vector<std::string> lines;
  for (const auto& e : world.log().entries) lines.push_back(e.message);
  // ElementsAre matches the whole list, so an additional log line would fail the test too.
  EXPECT_THAT(lines, ::testing::ElementsAre("OnPointerEnter", "OnPointerDown", "OnPointerExit", "OnPointerUp"));

  // No button is assigned here, so the event must end in one logged error instead of a tint.
  auto& untinted = world.CreateNode("Loose").AddComponent<ButtonSetColors>();
  engine::ExecutePointerEvent(untinted.node(), engine::PointerEvent::Enter);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
}

TEST_F(WidgetsTest, AMultiGraphicsButtonTintsEveryGraphicOnlyForTheColourTint) {
  for (const auto transition : {engine::Selectable::Transition::ColorTint, engine::Selectable::Transition::SpriteSwap}) {
    engine::Node& node = world.CreateNode("Continue");
    auto& button = node.AddComponent<Cindervale::UI::MultiGraphicsButton>();
    button.targetGraphic = &node.AddComponent<engine::Image>();
    auto& extra = world.CreateNode("Label", &node).AddComponent<engine::Text>();
    // The null entry stands for an empty slot in the list and must be skipped.
    button._additionalGraphics = {&extra, nullptr};
    button.transition = transition;
    button.colors.selectedColor = {0.2f, 0.4f, 0.6f, 0.8f};
    button.colors.colorMultiplier = 0.5f;
    button.colors.fadeDuration = 0.2f;
    // With a time scale of 0, a fade that used scaled time would never advance.
    engine::Time::SetTimeScale(0);  // the tint runs in real time
    button.OnSelect();              // as keyboard or gamepad navigation selects it
    world.Step(20);
    // The time scale is global, so it must be put back before the next round and later tests.
    engine::Time::SetTimeScale(1);
    // The tint is the selected colour times the multiplier on all four channels: 0.2 x 0.5 = 0.1
    // up to 0.8 x 0.5 = 0.4. With SpriteSwap both graphics stay white.
    const engine::Color expected =
        transition == engine::Selectable::Transition::ColorTint ? engine::Color(0.1f, 0.2f, 0.3f, 0.4f) : engine::Color(1);
    for (const engine::Graphic* g : {button.targetGraphic.Get(), static_cast<engine::Graphic*>(&extra)})
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(g->canvasRendererColor()[i], expected[i], 1e-5f);
  }
}

}  // namespace
