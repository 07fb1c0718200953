/*
 * Drives an intro overlay frame by frame in a headless world and checks its panels, the skip
 * signal and the end callback. The fixture builds the overlay and its faders, feeds the input
 * service from a fake middleware and fake actions, and leaves the controller uninitialised. Most
 * tests call Start, which runs Init and then StartIntro with a callback that counts in ended.
 * After that, time moves only through world.Step, and progress is read from the log, the nodes'
 * active state and the graphics' alpha.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/loc/Localize.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Image.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "tests/ui/UIManagerTestSupport.h"
#include "ui/localization/LocalizationService.h"
#include "ui/mainmenu/IntroOverlayController.h"

namespace Roadmoor {
namespace {

using engine::loc::LocalizationPackage;
using testing::FakeActions;

// Expected times are turned into step counts with this: a fade of 0.5 s is 36 frames, the second
// before the options 72.
constexpr int SECOND = 72;  // frames

// Reports the gamepad attached while the test says so.
struct FakeMiddleware : InputMiddleware_Dummy {
  // The second argument plays no part. A name other than "Gamepad" is absent whatever the flag
  // says, so the sequence's requirements filter has to be spelled exactly like this.
  [[nodiscard]] bool IsDeviceAttached(std::string_view name, bool) const override {
    return attached && name == "Gamepad";
  }
  // Present by default, so the requirements panel stays away unless a test clears the flag. Tests
  // may flip it between steps.
  bool attached = true;
};

// An overlay whose one sequence is for every platform: options and requirements panels that
// fade over half a second, the gamepad required; a background fading away over half a
// second; a second before and after the options.
class IntroOverlayTest : public ::testing::Test {
 protected:
  IntroOverlayTest() {
    LocalizationPackage::SetLanguages({{"English", "en"}});
    // One text for the one language set above.
    LocalizationPackage::AddTerm("Intro.Headphones", {"Best played with headphones"});
    LocalizationPackage::SetLanguageAndCode("English", "en");
    auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
    locator.Register(world.CreateWith<Tarnwick::Services::LocalizationService>("Localization"));
    locator.Register(input);
    // The fakes are in place before any Init, so neither the device check nor the skip action
    // reaches real input.
    input.SetInputMiddleware(&middleware);
    input.SetPlayerActions(&actions);
    engine::Node& root = world.CreateNode("IntroOverlay");
    intro = &root.AddComponent<IntroOverlayController>();
    background = &Panel("Background", root);
    // The two alphas turn this fader round: its fade-in ends at 0, so running it makes the picture
    // vanish instead of appear.
    background->fadeInAlphaValue = 0.0f;
    background->fadeOutAlphaValue = 1.0f;
    IntroSequencePlatformInstance entry;
    // Matches whichever platform the tests run as. A test that wants no match changes this field
    // to iOS.
    entry.platform = Platform::Any;
    entry.instance.inputOptionsFaderMobile = &Panel("Options", root);
    entry.instance.inputRequirementsFaderMobile = &Panel("Requirements", root);
    // Set beside the mobile panel so that a test can tell that the mobile one is picked and this
    // one stays inactive.
    entry.instance.inputOptionsFaderDesktop = &Panel("DesktopOptions", root);
    entry.instance.inputRequirementsFilter = "Gamepad";
    intro->introSequences.push_back(entry);
    intro->introBackgroundFader = background;
    label = &world.CreateNode("Label", &root).AddComponent<engine::text::TextMesh>();
    // The term sits in a component on the label's own node, while the controller is handed the
    // text mesh alone.
    label->node().AddComponent<engine::loc::Localize>().term = "Intro.Headphones";
    intro->textFieldsToLocalize.emplace_back(label);
  }
  // The package is used through static calls and outlives the fixture. Emptying the language list
  // keeps this one's entry from reaching the next test.
  ~IntroOverlayTest() override { LocalizationPackage::SetLanguages({}); }

  // The one graphic is an Image on the fader's own node. Shown reads the front of fadeInGraphics,
  // so a panel needs at least that one.
  GraphicsFader& Panel(const char* name, engine::Node& root) {
    engine::Node& node = world.CreateNode(name, &root);
    auto& fader = node.AddComponent<GraphicsFader>();
    fader.fadeInTime = 0.5f;
    fader.fadeInGraphics.emplace_back(&node.AddComponent<engine::Image>());
    return fader;
  }
  // Looks in the first sequence entry and at the background, so an entry inserted at the front
  // changes what is found. Callers dereference the result, so the name has to be one of the four
  // panels made in the constructor.
  GraphicsFader* Fader(const std::string& name) const {
    const IntroSequence& s = intro->introSequences.front().instance;
    for (GraphicsFader* f : {s.inputOptionsFaderMobile.Get(), s.inputRequirementsFaderMobile.Get(),
                             s.inputOptionsFaderDesktop.Get(), background})
      if (f && f->node().name() == name) return f;
    return nullptr;
  }
  // Active and, past the middle of its fade, showing its picture.
  bool Shown(const std::string& name) const {
    // Both conditions count: while a panel fades out its node can still be active, and at an alpha
    // of 0.3, say, it already counts as gone.
    const GraphicsFader* fader = Fader(name);
    return fader->node().activeSelf() &&
           fader->fadeInGraphics.front()->canvasRendererColor().a > 0.5f;
  }
  // Init has to come first, because StartIntro on an uninitialised controller calls back at once
  // and runs no sequence. The callback counts up instead of setting a flag, so a second call would
  // show.
  void Start() {
    intro->Init();
    intro->StartIntro([this] { ++ended; });
  }
  // Steps until the line is logged (or the frames run out); the frames it took.
  int StepUntilLogged(std::string_view line, int frames) {
    // Steps before it looks, so a line that is already in the log gives 1 and never 0. The -1 for
    // running out fails the tests' lower bounds.
    for (int k = 1; k <= frames; ++k) {
      world.Step();
      if (world.log().Contains(line)) return k;
    }
    return -1;
  }
  // Counts like StepUntilLogged. It doesn't clear ended, so a test that runs the intro more than
  // once has to do that itself.
  int StepUntilEnded(int frames) {
    for (int k = 1; k <= frames; ++k) {
      world.Step();
      if (ended) return k;
    }
    return -1;
  }
  bool SkipEnabled() const { return FakeActions::Of(actions.genericSkipAction).enabled; }

  engine::testing::HeadlessWorld world;
  // This and the next two members are made by world in their initialisers, so they have to stay
  // declared after it.
  InputService& input = world.CreateWith<InputService>("InputService");
  FakeActions& actions = world.CreateWith<FakeActions>("Actions");
  FakeMiddleware& middleware = world.CreateWith<FakeMiddleware>("Middleware");
  IntroOverlayController* intro = nullptr;
  GraphicsFader* background = nullptr;
  engine::text::TextMesh* label = nullptr;
  int ended = 0;
};

// Searched for literally in the log. It marks the frame in which the sequence begins to wait for
// the options' own skip.
constexpr std::string_view WAITING = "[Main] [IntroOverlay] Wating for skip signal!";

TEST_F(IntroOverlayTest, InitHidesEveryPanelAndLocalisesTheTexts) {
  IntroSequencePlatformInstance other;
  other.platform = Platform::iOS;
  other.instance.inputRequirementsFaderDesktop = &Panel("OtherRequirements", intro->node());
  // Put in front, so that a search that simply took the first entry would return the wrong one.
  intro->introSequences.insert(intro->introSequences.begin(), other);
  // The opposite of what is expected after Init, so the check below can't pass on a leftover
  // value.
  intro->lastRequiredDevicePresent = false;
  intro->Init();
  EXPECT_TRUE(intro->isInitialized);
  EXPECT_TRUE(intro->lastRequiredDevicePresent);
  for (const auto& fader : intro->GetIntroSequenceFaders())
    EXPECT_TRUE(!fader || !fader->node().activeSelf());
  // Two entries of four faders each. Only four of the eight are set, three in one entry and one in
  // the other, and the unset ones come back empty, hence the null check in the loop.
  EXPECT_EQ(intro->GetIntroSequenceFaders().size(), 8u);
  // The background isn't one of the panels that Init hides. It stays until its own fade at the
  // end.
  EXPECT_TRUE(background->node().activeSelf());
  EXPECT_EQ(label->text(), "Best played with headphones");
  // The first entry for this platform: the iOS one is passed over.
  EXPECT_EQ(intro->FindIntroSequenceForCurrentPlatform(), &intro->introSequences[1].instance);
}

TEST_F(IntroOverlayTest, ASkipInThePreDelayEndsItAndTheOptionsWaitForASkipOfTheirOwn) {
  Start();
  // Ten frames lie well inside the delay of 72, so the wait beginning within five frames of the
  // key press shows that the key cut the delay short.
  world.Step(10);
  world.PressKey();
  const int waiting = StepUntilLogged(WAITING, 2 * SECOND);
  ASSERT_GT(waiting, 0);
  EXPECT_LT(waiting, 5);
  EXPECT_TRUE(SkipEnabled());

  // Five seconds without input: had the first key press been carried over, the options would be
  // gone and the intro ended by now.
  world.Step(5 * SECOND);
  EXPECT_TRUE(Shown("Options"));
  EXPECT_FALSE(Fader("DesktopOptions")->node().activeSelf());
  EXPECT_FALSE(Fader("Requirements")->node().activeSelf());  // the gamepad is there
  EXPECT_EQ(ended, 0);

  world.PressKey();
  const int frames = StepUntilEnded(5 * SECOND);
  EXPECT_TRUE(world.log().Contains("[Main] [IntroOverlay] Skip signal received!"));
  // The fade-out, the second after the options and the background's fade; the pulse of the
  // skip lasts too short to cut the second.
  EXPECT_GE(frames, SECOND);
  // 36 frames of fade-out, 72 of delay and 36 of background fade make 144, which is 2 * SECOND.
  // The 10 leaves room for the frames lost between the steps of the sequence.
  EXPECT_LE(frames, 2 * SECOND + 10);
  EXPECT_FALSE(SkipEnabled());
  for (const char* panel : {"Options", "Requirements", "Background"})
    EXPECT_FALSE(Fader(panel)->node().activeSelf()) << panel;

  // Pressed after the end. A skip routine that still ran would pick this up and set the signal
  // checked below.
  world.PressKey();
  world.Step(3);
  EXPECT_FALSE(intro->skipSignal.wasSignalReceived);  // the skip routine stopped too
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(world.log().Matching("[Main] [IntroOverlay] Finished!").size(), 1u);
}

// The flag is flipped while the options wait, which shows that the device is asked for again
// during the wait and not just at its start.
TEST_F(IntroOverlayTest, TheRequirementsPanelFollowsTheRequiredDevice) {
  middleware.attached = false;
  Start();
  ASSERT_GT(StepUntilLogged(WAITING, 2 * SECOND), 0);
  // Missing from the start: shown in the first frame of the wait.
  EXPECT_TRUE(Fader("Requirements")->node().activeSelf());
  EXPECT_TRUE(Fader("Requirements")->IsFading());
  // Twice the length of a fade, so the panel has settled when it is looked at. The steps after
  // each later flip use the same span.
  world.Step(SECOND);
  EXPECT_TRUE(Shown("Requirements"));

  middleware.attached = true;
  world.Step(SECOND);
  EXPECT_FALSE(Shown("Requirements"));
  middleware.attached = false;
  world.Step(SECOND);
  EXPECT_TRUE(Shown("Requirements"));
  EXPECT_TRUE(Shown("Options"));

  // Skipped while missing: both panels go.
  world.PressKey();
  // Just the length of the fade. Shown turns false at its middle, after about 18 frames, so a few
  // frames of delay in taking the key don't matter.
  world.Step(SECOND / 2);
  EXPECT_FALSE(Shown("Requirements"));
  EXPECT_FALSE(Shown("Options"));
  // About 108 frames are still to come, the delay and the background's fade, well within the 216
  // allowed.
  EXPECT_GT(StepUntilEnded(3 * SECOND), 0);
}

TEST_F(IntroOverlayTest, WithoutOptionsTheIntroWaitsAndFadesTheBackgroundUnlessToldNotTo) {
  struct Case {
    const char* name;
    Platform platform;
    bool skipBackgroundFading;
    // One second of waiting, plus half a second where the background fades: 108 frames for the
    // first case and 72 for the second.
    double seconds;  // until the callback
  };
  const Case cases[] = {
      {"a platform without a sequence", Platform::iOS, false, 1.0 + 0.5},
      {"no background fade", Platform::iOS, true, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With its only entry moved to iOS the controller finds no sequence for the running platform,
    // so no options come up and no key is needed.
    intro->introSequences.front().platform = c.platform;
    intro->skipBackgroundFading = c.skipBackgroundFading;
    // The fade of the case before has left the background inactive, and both cases use the same
    // object.
    background->node().SetActive(true);
    // The -1 tells a hook that never ran from one that ran before any fade began, which gives 0.
    int fadesBegun = 0, fadesBegunBeforeTheEndAnimation = -1;
    // Kept in a variable so that the same delegate can be taken off at the end of the round. It
    // refers to a counter that lives only that long.
    const engine::Delegate<void()> begun([&] { ++fadesBegun; });
    background->onBegin += begun;
    intro->onBeforeEndAnimation = [&] { fadesBegunBeforeTheEndAnimation = fadesBegun; };
    ended = 0;
    Start();
    const int frames = StepUntilEnded(5 * SECOND);
    EXPECT_NEAR(frames, c.seconds * SECOND, 4);
    EXPECT_EQ(fadesBegunBeforeTheEndAnimation, 0);
    EXPECT_EQ(fadesBegun, c.skipBackgroundFading ? 0 : 1);
    EXPECT_EQ(background->node().activeSelf(), c.skipBackgroundFading);
    EXPECT_FALSE(Fader("Options")->node().activeSelf());
    // Steps on for a second so that a second call of the callback would be noticed.
    world.Step(SECOND);
    EXPECT_EQ(ended, 1);
    background->onBegin -= begun;
  }
}

// No frame is stepped, so the callback has to run inside StartIntro itself. A caller that waits
// for it is not left hanging when Init was never called.
TEST_F(IntroOverlayTest, NotInitialisedItCallsBackAtOnce) {
  int called = 0;
  intro->StartIntro([&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(world.log().Contains("[Main] [IntroOverlay] Not initialized!"));
}

}  // namespace
}  // namespace Roadmoor
