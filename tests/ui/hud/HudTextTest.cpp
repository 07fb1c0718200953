// The subtitle line, the hint panel, the input-glyph hint and the save icon.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/updates/Hubs.h"
#include "tests/ui/text/TextFixture.h"
#include "ui/hud/HintController.h"
#include "ui/hud/NonVRScreenTextController.h"
#include "ui/hud/SaveIndicatorController.h"
#include "ui/hud/UIHintTextController.h"
#include "ui/hud/UIScreenTextController.h"
#include "vr/OXR.h"
#include "vr/OXR_SubtitlesController.h"

namespace {

using Roadmoor::NarrativeSystemUpdater;
using Roadmoor::NonVRScreenTextController;
using Roadmoor::UpdateManager;
using Roadmoor::UI::HintController;
using Roadmoor::UI::SaveIndicatorController;
using Roadmoor::UI::UIHintTextController;
using Roadmoor::UI::UIScreenTextController;

// Base for the HUD tests, with a narrative hub and a general hub. The headset flag and the time
// scale are global, so the destructor puts both back even when a test stops early.
class HudTextTest : public text_testing::TextTest {
 protected:
  HudTextTest() { StartServices(); }
  ~HudTextTest() override {
    Roadmoor::VR::OXR::enabled = false;
    engine::Time::SetTimeScale(1);
  }

  // A subtitle line with both presenters, started as the UIManager starts it.
  UIScreenTextController& Subtitles() {
    // Kept inactive while the presenters are attached; Init comes last, when the line has both and
    // its node is active.
    engine::Node& root = InactiveNode("Subtitles");
    auto& line = root.AddComponent<UIScreenTextController>();
    engine::Node& canvasNode = world.CreateNode("Canvas", &root);
    flatCanvas = &canvasNode.AddComponent<engine::Canvas>();
    engine::Node& flatNode = world.CreateNode("Flat", &canvasNode);
    flat = &flatNode.AddComponent<NonVRScreenTextController>();
    flat->canvasGroup = &flatNode.AddComponent<engine::CanvasGroup>();
    flat->textMesh = &flatNode.AddComponent<engine::text::TextMesh>();
    flat->parentCanvas = flatCanvas;
    engine::Node& headsetNode = world.CreateNode("Headset", &root);
    vr = &headsetNode.AddComponent<Roadmoor::VR::OXR_SubtitlesController>();
    vr->canvasGroupVR = &headsetNode.AddComponent<engine::CanvasGroup>();
    vr->textMeshVR = &headsetNode.AddComponent<engine::text::TextMesh>();
    line.screenTextController2D = flat;
    line.screenTextControllerVR = vr;
    root.SetActive(true);
    line.Init();
    return line;
  }
  // Hiding a line lowers alpha and deactivates the canvas, so a visible one needs both.
  bool FlatShows() const { return flatCanvas->node().activeSelf() && flat->canvasGroup->alpha == 1; }

  // Subtitle time runs on this hub, so pausing it holds a line on screen.
  NarrativeSystemUpdater& narrative = world.CreateWith<NarrativeSystemUpdater>("Narrative");
  UpdateManager& general = world.CreateWith<UpdateManager>("General");
  engine::Canvas* flatCanvas = nullptr;
  NonVRScreenTextController* flat = nullptr;
  Roadmoor::VR::OXR_SubtitlesController* vr = nullptr;
};

TEST_F(HudTextTest, SubtitlePresenterFollowsThePlatform) {
  for (bool headset : {false, true}) {
    SCOPED_TRACE(headset);
    // Set before the line is built, because Init prepares the presenter for the platform.
    Roadmoor::VR::OXR::enabled = headset;
    UIScreenTextController& line = Subtitles();
    // The cast gives both branches of the conditional one type, the interface pointer.
    EXPECT_EQ(line.GetControllerForCurrentPlatform(),
              headset ? static_cast<Roadmoor::IScreenTextController*>(vr) : flat);
    EXPECT_TRUE(vr->node().activeSelf());  // taking the headset presenter out of use leaves it be
    EXPECT_FALSE(flatCanvas->node().activeSelf());
    line.DisplayText("Open");
    if (headset) {
      EXPECT_EQ(vr->canvasGroupVR->alpha, 1);
      EXPECT_EQ(vr->textMeshVR->color.a, 1);
      // "Open" is a key; the presenter shows its translation.
      EXPECT_EQ(vr->textMeshVR->text(), "Open it");
      EXPECT_FALSE(flatCanvas->node().activeSelf());
    } else {
      EXPECT_TRUE(FlatShows());
      EXPECT_EQ(flat->textMesh->text(), "Open it");
    }
  }
}

TEST_F(HudTextTest, ASecondLineReplacesTheFirstAndRestartsItsTime) {
  UIScreenTextController& line = Subtitles();
  line.DisplayText("Open", 3);
  world.StepSeconds(2);
  line.DisplayText("Plain", 3);
  EXPECT_EQ(flat->textMesh->text(), "No marker");
  // The first line would have ended at 3 s. At 4.9 s the second, started at 2 s, still has 0.1 s
  // left; the next step takes it past 5 s.
  world.StepSeconds(2.9);
  EXPECT_TRUE(FlatShows());
  world.StepSeconds(0.2);
  EXPECT_FALSE(flatCanvas->node().activeSelf());
  EXPECT_EQ(flat->canvasGroup->alpha, 0);
}

TEST_F(HudTextTest, SubtitleTimeStandsStillWhileTheNarrativeHubIsPaused) {
  UIScreenTextController& line = Subtitles();
  line.DisplayText("Open", 3);
  world.StepSeconds(1);
  narrative.OnPause();
  world.StepSeconds(2);
  narrative.OnResume();
  // Only 1 + 1.9 = 2.9 s have counted, as the two paused seconds don't. Another 0.2 s passes the
  // limit of 3.
  world.StepSeconds(1.9);
  EXPECT_TRUE(FlatShows());
  world.StepSeconds(0.2);
  EXPECT_FALSE(FlatShows());
}

TEST_F(HudTextTest, AnUntimedLineOutlivesTheTimeOfAnEarlierOne) {
  UIScreenTextController& line = Subtitles();
  line.DisplayText("Open", 3);
  world.StepSeconds(1);
  line.DisplayText("Plain");
  // Five seconds after the first line, well past its limit of 3: an untimed line drops the
  // countdown it replaces.
  world.StepSeconds(4);
  EXPECT_TRUE(FlatShows());
  EXPECT_EQ(flat->textMesh->text(), "No marker");
  line.ClearScreenText();
  EXPECT_FALSE(FlatShows());
}

TEST_F(HudTextTest, ZeroOrNegativeTimesAreIgnored) {
  UIScreenTextController& line = Subtitles();
  // A time given as zero or less is refused outright; it doesn't mean a line without a limit.
  for (float time : {0.0f, -1.0f}) line.DisplayText("Open", time);
  EXPECT_FALSE(flatCanvas->node().activeSelf());
  EXPECT_EQ(line.Count(), 0);
}

TEST_F(HudTextTest, SubtitlesOffAtTheRideStartShowNothingAllRide) {
  // Must be set before the line is built, since Init reads it.
  Record().languageSettings.subtitlesOn = false;
  UIScreenTextController& line = Subtitles();
  EXPECT_FALSE(line.node().activeSelf());
  Record().languageSettings.subtitlesOn = true;  // read once per ride
  line.DisplayText("Open", 3);
  line.DisplayText("Plain");
  EXPECT_FALSE(FlatShows());
  // Neither the timed nor the untimed call got as far as writing its text.
  EXPECT_EQ(flat->textMesh->text(), "");
}

// Adds a hint panel under its own canvas, with two lines of text and two animation nodes. The
// canvas stays inactive until the fields are filled, then Init runs and leaves it hidden.
class HintTextTest : public HudTextTest {
 protected:
  HintTextTest() {
    engine::Node& canvasNode = InactiveNode("HintCanvas");
    canvas = &canvasNode.AddComponent<engine::Canvas>();
    engine::Node& node = world.CreateNode("Hint", &canvasNode);
    hint = &node.AddComponent<UIHintTextController>();
    hint->canvasgroup = &node.AddComponent<engine::CanvasGroup>();
    hint->primaryHintText = &world.CreateNode("Primary", &node).AddComponent<engine::text::TextMesh>();
    hint->secondaryHintText = &world.CreateNode("Secondary", &node).AddComponent<engine::text::TextMesh>();
    // The order gives the indices: 0 is Alert, 1 is Fork.
    for (const char* name : {"Alert", "Fork"}) hint->animations.emplace_back(&world.CreateNode(name, &node));
    canvasNode.SetActive(true);
    hint->Init();
  }
  bool Shown() const { return canvas->node().activeSelf() && hint->canvasgroup->alpha == 1; }

  engine::Canvas* canvas = nullptr;
  UIHintTextController* hint = nullptr;
};

TEST_F(HintTextTest, TranslatesBothLinesAndAnEmptyKeyGivesAnEmptyLine) {
  EXPECT_FALSE(canvas->node().activeSelf());
  // The empty second key gives an empty line and doesn't stop the first from showing.
  hint->DisplayHintText("Open", "");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(hint->primaryHintText->text(), "Open it");
  EXPECT_EQ(hint->secondaryHintText->text(), "");
  hint->ClearHintText();
  EXPECT_FALSE(canvas->node().activeSelf());
}

TEST_F(HintTextTest, AStaleCountdownStillHidesALaterUntimedHint) {
  hint->DisplayHintText("Open", "Plain", 2);
  world.StepSeconds(1);
  hint->DisplayHintText("Plain", "Open");
  // The countdown of 2 s from the first hint goes on under the second: at 1.9 s the hint is up, at
  // 2.1 s it is gone. Subtitle lines behave the other way and drop the old countdown.
  world.StepSeconds(0.9);
  EXPECT_TRUE(Shown());
  world.StepSeconds(0.2);
  EXPECT_FALSE(Shown());
}

TEST_F(HintTextTest, ClearingKeepsTheCountdownAndZeroShowsWithoutOne) {
  hint->DisplayHintText("Open", "Plain", 2);
  hint->ClearHintText();
  // The two seconds are still there after clearing, so the next call starts with a leftover
  // countdown.
  EXPECT_EQ(hint->timer(), 2);
  // An explicit zero gets rid of that leftover, which leaving the time out would not do; after 5 s
  // the hint is still up.
  hint->DisplayHintText("Open", "Plain", 0);
  world.StepSeconds(5);
  EXPECT_TRUE(Shown());
}

TEST_F(HintTextTest, SetAnimationActivatesOnlyThatEntry) {
  struct Case {
    int index;
    bool alert, fork;
  };
  // 2 and -1 lie outside the list of two. They switch both entries off, so an index without an
  // entry works as "no animation".
  for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}, Case{-1, false, false}}) {
    SCOPED_TRACE(c.index);
    hint->SetAnimation(c.index);
    EXPECT_EQ(hint->animations[0]->activeSelf(), c.alert);
    EXPECT_EQ(hint->animations[1]->activeSelf(), c.fork);
  }
}

// Checks the choice of glyphs as a plain function of platform, input source, device style and
// device class; no world or nodes are needed.
TEST(HintControllerTable, ShowsTheLastDevicesGlyphPerPlatform) {
  using G = HintController::Glyph;
  using Roadmoor::InputDeviceClass;
  using Roadmoor::InputDeviceStyle;
  using Roadmoor::InputSource;
  using Roadmoor::Platform;
  using Glyphs = std::optional<std::vector<G>>;
  struct Case {
    Platform platform;
    InputSource source;
    InputDeviceStyle style;
    InputDeviceClass deviceClass;
    Glyphs glyphs;
  };
  const auto none = InputDeviceClass::Unknown;
  // No value and an empty list are different answers: a mouse on Android gives the first, an
  // unknown source there the second. The platform can outrank the source, as touch on the Switch
  // row still gives controller glyphs.
  const Case cases[] = {
      {Platform::Android, InputSource::Touch, InputDeviceStyle::Unknown, none, Glyphs{{G::textTouch}}},
      {Platform::Android, InputSource::Gamepad, InputDeviceStyle::Xbox360, none,
       Glyphs{{G::imageXboxOne, G::textGameController}}},
      {Platform::Android, InputSource::Gamepad, InputDeviceStyle::XboxOne, none,
       Glyphs{{G::imageXboxOne, G::textGameController}}},
      {Platform::Android, InputSource::Gamepad, InputDeviceStyle::PlayStation2, none,
       Glyphs{{G::imagePs4, G::textGameController}}},
      {Platform::Android, InputSource::Gamepad, InputDeviceStyle::PlayStation4, none,
       Glyphs{{G::imagePs4, G::textGameController}}},
      {Platform::Android, InputSource::Gamepad, InputDeviceStyle::Unknown, none,
       Glyphs{{G::imageGenericGamepad, G::textGameController}}},
      {Platform::Android, InputSource::Mouse, InputDeviceStyle::Unknown, none, std::nullopt},
      {Platform::Android, InputSource::Unknown, InputDeviceStyle::Unknown, none, Glyphs{std::vector<G>{}}},
      {Platform::Linux, InputSource::Keyboard, InputDeviceStyle::Unknown, none, Glyphs{{G::imageMouse, G::textMouse}}},
      {Platform::tvOS, InputSource::Gamepad, InputDeviceStyle::Unknown, InputDeviceClass::Remote,
       Glyphs{{G::imageSiriRemote, G::textSirRemote}}},
      {Platform::NintendoSwitch, InputSource::Touch, InputDeviceStyle::Unknown, none,
       Glyphs{{G::imageSwitch, G::textGameController}}},
  };
  for (const Case& c : cases) {
    // Packs the row into one number for the failure message: hundreds for the platform, tens for
    // the source, units for the style.
    SCOPED_TRACE(static_cast<int>(c.platform) * 100 + static_cast<int>(c.source) * 10 + static_cast<int>(c.style));
    EXPECT_EQ(HintController::GlyphsFor(c.platform, c.source, c.style, c.deviceClass), c.glyphs);
  }
}

TEST_F(HudTextTest, ThreeSavesKeepTheIconUpUntilTwoSecondsAfterTheLastAlsoWithTimeFrozen) {
  // The same frame counts must hold with time frozen, which shows that the icon runs on real time.
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    engine::Node& node = InactiveNode("SaveIcon");
    auto& icon = node.AddComponent<SaveIndicatorController>();
    engine::Node& spinner = world.CreateNode("Spinner", &node);
    icon.rotatingIcon = &spinner;
    node.SetActive(true);
    EXPECT_FALSE(spinner.activeSelf());
    engine::Time::SetTimeScale(scale);
    // Saves come at frames 0, 36 and 72, and the loop ends at 108, half a second after the last
    // one.
    for (int save = 0; save < 3; ++save) {
      icon.TriggerIndicator();
      world.Step(36);  // half a second of real time
    }
    EXPECT_TRUE(spinner.activeSelf());
    // The spinner turns at scale 0 too.
    EXPECT_GT(spinner.localEulerAngles().z, 0);
    // 136 frames after the last save, about 1.89 s, so the icon is still up. It is also 2.9 s
    // after the first, so later saves do extend the time.
    world.Step(100);
    EXPECT_TRUE(icon.IsVisible());
    // 146 frames after the last save, about 2.03 s, just past the two seconds.
    world.Step(10);
    EXPECT_FALSE(icon.IsVisible());
    EXPECT_FALSE(spinner.activeSelf());
    // Back to normal before the next pass builds its own icon.
    engine::Time::SetTimeScale(1);
  }
}

}  // namespace
