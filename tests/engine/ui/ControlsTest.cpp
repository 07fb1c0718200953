/*
 * Drives a slider, a toggle group and an image through their public setters and checks both the
 * resulting state and which changes are announced. Listeners collect the notifications, so a
 * missing, repeated or misplaced one fails the test.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

TEST(Slider, ClampsRoundsAndRaisesOnlyRealChanges) {
  testing::HeadlessWorld w;
  auto& slider = w.CreateWith<Slider>("Volume");
  std::vector<float> raised;
  slider.onValueChanged += Delegate<void(float)>([&](float v) { raised.push_back(v); });
  slider.SetMaxValue(10);
  struct Case {
    void (*act)(Slider&);
    float value, normalized;
    std::vector<float> raised;
  };
  // The cases share one slider, so their order matters: each starts from the value the previous
  // one left. For instance, 0.46 of the range 0 to 10 is 4.6, which whole numbers round to 5, and
  // raising the minimum to 10 then pushes the value up to 10.
  const std::array cases{
      Case{[](Slider& s) { s.SetValue(12); }, 10, 1, {10}},
      Case{[](Slider& s) { s.SetValue(10); }, 10, 1, {}},
      Case{[](Slider& s) { s.SetValueWithoutNotify(2.5f); }, 2.5f, 0.25f, {}},
      Case{[](Slider& s) { s.SetWholeNumbers(true); }, 2, 0.2f, {2}},  // a half goes to the even neighbour
      Case{[](Slider& s) { s.SetNormalizedValue(0.46f); }, 5, 0.5f, {5}},
      Case{[](Slider& s) { s.SetMinValue(10); }, 10, 0, {10}},  // an empty range stands at 0
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    raised.clear();
    cases[i].act(slider);
    EXPECT_FLOAT_EQ(slider.value(), cases[i].value);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), cases[i].normalized);
    EXPECT_EQ(raised, cases[i].raised);
  }
}

TEST(ToggleGroup, KeepsOneOnAndTellsEveryToggleThatChanged) {
  testing::HeadlessWorld w;
  auto& group = w.CreateWith<ToggleGroup>("Languages");
  std::vector<std::pair<int, bool>> changes;
  std::array<Toggle*, 3> toggles{};
  for (int i = 0; i < 3; ++i) {
    toggles[i] = &w.CreateNode("Option", &group.node()).AddComponent<Toggle>();
    toggles[i]->SetGroup(&group);
    // The index is captured by value, since the loop variable is gone when the toggles report.
    toggles[i]->onValueChanged += Delegate<void(bool)>([&changes, i](bool on) { changes.emplace_back(i, on); });
  }
  // Set silently, so the list holds only what the click causes: the old toggle going off first,
  // then the new one coming on.
  toggles[0]->SetIsOnWithoutNotify(true);
  toggles[1]->Click();
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
  changes.clear();
  toggles[1]->Click();  // the last one on stays on
  toggles[2]->SetInteractable(false);
  toggles[2]->Click();
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(toggles[1]->isOn());
  // With this allowed, the group accepts having no toggle on.
  group.allowSwitchOff = true;
  toggles[1]->SetIsOn(false);
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(Graphic, CrossFadesRunInGameOrRealTimeAndTheLastOneWins) {
  testing::HeadlessWorld w;
  auto& image = w.CreateWith<Image>("Logo");
  image.color = {1, 0, 0, 1};
  image.CrossFadeAlpha(0, 0, true);
  // A fade of zero length applies at once, and the shown colour is the graphic's own colour
  // multiplied by the renderer's.
  EXPECT_EQ(image.shownColor(), Color(1, 0, 0, 0));
  Time::SetTimeScale(0);
  image.CrossFadeAlpha(1, 0.5f, false);  // game time: held by the pause
  w.Step(72);
  EXPECT_EQ(image.canvasRendererColor().a, 0);
  image.CrossFadeColor({0, 0, 0, 0.5f}, 0.5f, true, false);  // real time, alpha kept
  w.Step(18);
  // Eighteen steps are about half of the fade, so red is halfway from 1 to 0.
  EXPECT_NEAR(image.canvasRendererColor().r, 0.5f, 0.01f);
  w.Step(20);
  EXPECT_EQ(image.canvasRendererColor(), Color(0, 0, 0, 0));
  // The time scale is set through a static call, so it is put back rather than left at zero.
  Time::SetTimeScale(1);
  image.node().SetActive(false);
  image.CrossFadeColor({1, 1, 1, 1}, 1, false, true);  // a hidden graphic takes it at once
  EXPECT_EQ(image.canvasRendererColor(), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace engine
