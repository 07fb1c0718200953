/*
 * Steps a headless world frame by frame to check how splash screens pick their pictures and
 * videos, load them, fade in and out, and hand over to the next scene. One fixture registers the
 * engine types and opens the test content; the one derived from it builds screens with known
 * timings and runs their show routine to the end, recording the alpha after each frame. Durations
 * are then judged by counting frames. The device is set through a static call that outlives a
 * test, so the base fixture puts it back. The last two tests cover the older fader and player,
 * which move only while an updater hub exists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/UITypes.h"
#include "engine/video/VideoTypes.h"
#include "flow/splash/AppleSplashResourceContainer.h"
#include "flow/splash/CanvasGroupCurveFaderUtil.h"
#include "flow/splash/FadeAlphaCanvasGroup.h"
#include "flow/splash/SplashScreen.h"
#include "flow/splash/SplashScreenController.h"
#include "flow/splash/SplashSequence.h"
#include "flow/splash/SpriteResourceContainer.h"
#include "flow/startup/StartUpTypes.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {
namespace {

using ::testing::HasSubstr;

// Length of one world step in seconds. A frame count times this gives elapsed time, so 72 frames
// are one second.
constexpr float FRAME = 1.0f / 72.0f;

// Counts entries logged at exactly Error level since the log was last cleared, so a test that
// checks twice has to allow for the earlier ones.
int Errors(const engine::CaptureSink& log) {
  int errors = 0;
  for (const auto& entry : log.entries) errors += entry.level == engine::LogLevel::Error;
  return errors;
}

// Matches a substring in an entry of any level, so callers can leave out the parts of a message
// that vary.
bool Logged(const engine::CaptureSink& log, const std::string& part) {
  for (const auto& entry : log.entries)
    if (entry.message.find(part) != std::string::npos) return true;
  return false;
}

// Replaces the application's device settings, with the temp folder as data directory. The
// assertion inside is fatal only to this helper: on failure it returns here and the calling test
// carries on.
void UseDevice(int width, int height, const std::string& model = "Headless") {
  std::string error;
  ASSERT_TRUE(engine::Application::Configure(
      {.commandLine = {"roadmoor", "--data-dir", std::filesystem::temp_directory_path().string()},
       .device = {.screenWidth = width, .screenHeight = height, .deviceModel = model}},
      error))
      << error;
}

ResourceSprite Sprite(std::string path) {
  ResourceSprite sprite;
  sprite.path = std::move(path);
  return sprite;
}

// The ratio is given as two sides, not a quotient, so 16 and 9 describe the same shape as 32 and
// 18.
AppleSplashSpriteResource RatioSprite(std::string path, float left, float right) {
  AppleSplashSpriteResource sprite;
  sprite.path = std::move(path);
  sprite.ratioLeft = left;
  sprite.ratioRight = right;
  return sprite;
}

// Builds the clip path from the height, so 2560 by 1440 gives "Splash/Intro_1440.json". The cast
// to int matters: std::to_string on a float would put decimals into the file name.
AppleSplashVideoResource Video(float width, float height) {
  AppleSplashVideoResource video;
  video.clipResource.path = "Splash/Intro_" + std::to_string(static_cast<int>(height)) + ".json";
  video.resolution = {width, height};
  video.aspectRatio = width / height;
  return video;
}

TEST(CanvasGroupCurveFaderUtil, MovesTheAlphaTowardsItsEndAlongTheCurve) {
  const engine::AnimationCurve half = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
  struct Case {
    const char* name;
    float from, to, seconds;
    const engine::AnimationCurve* curve;
    std::vector<float> steps;
    float alpha;
    bool finished;
  };
  // The curve's value is an absolute distance, not a share of the way: from 0.4 down to 0, a
  // quarter of the time takes off 0.25 and leaves 0.15. At 0.6 the alpha is already held at 0, yet
  // the fade is unfinished because its second has not passed. A null curve behaves as a straight
  // line from 0 to 1.
  const Case cases[] = {
      {"no duration ends in the first update", 0.0f, 1.0f, 0.0f, nullptr, {FRAME}, 1.0f, true},
      {"half way", 0.0f, 1.0f, 1.0f, nullptr, {0.5f}, 0.5f, false},
      {"to the end", 0.0f, 1.0f, 1.0f, nullptr, {0.5f, 0.6f}, 1.0f, true},
      {"down from a partial alpha", 0.4f, 0.0f, 1.0f, nullptr, {0.25f}, 0.15f, false},
      {"never beyond the end", 0.4f, 0.0f, 1.0f, nullptr, {0.6f}, 0.0f, false},
      {"the curve's value is the distance", 0.0f, 1.0f, 1.0f, &half, {0.5f}, 0.25f, false},
  };
  engine::testing::HeadlessWorld world;
  auto& group = world.CreateWith<engine::CanvasGroup>("Group");
  // The group is shared, so each fade has to start from its own configured value: the first case
  // leaves the alpha at 1, and the second still expects 0.5.
  for (const Case& c : cases) {
    CanvasGroupCurveFaderUtil fader(&group);
    fader.ConfigFadeFromTo(c.from, c.to, c.seconds, c.curve);
    bool finished = false;
    // Only the result of the last update is kept and compared.
    for (float step : c.steps) finished = fader.OnUpdate(step);
    EXPECT_NEAR(group.alpha, c.alpha, 1e-3f) << c.name;
    EXPECT_EQ(finished, c.finished) << c.name;
  }
}

class SplashResources : public ::testing::Test {
 protected:
  SplashResources() {
    engine::RegisterEngineTypes();
    engine::RegisterUITypes();
    engine::RegisterVideoTypes();
    RegisterStartUpTypes();
  }
  // Without this, a screen size or model chosen by one test would still be in force for the next.
  ~SplashResources() override { UseDevice(1920, 1080); }

  // Must stay declared before the content, which is constructed from it.
  engine::testing::HeadlessWorld world;
  engine::Content content{world.world(), ROADMOOR_TEST_DATA_DIR "/splash/content"};
};

// 1920 by 1080 is about 1.78, which both 16:9 and 32:18 match exactly, so list order decides. 1024
// by 768 is 1.33 and matches 4:3. The single error at the end comes from the empty container,
// which also shows that the successful lookups logged none.
TEST_F(SplashResources, TheSpriteOfTheClosestRatioWinsAndTheFirstOfEqualOnes) {
  UseDevice(1920, 1080);
  AppleSplashResourceContainer container;
  container.spriteResources = {RatioSprite("Splash/Logo", 4, 3), RatioSprite("Splash/Logo_Wide", 16, 9),
                               RatioSprite("Splash/Logo_Other", 32, 18)};
  EXPECT_EQ(container.GetSpriteResource().path, "Splash/Logo_Wide");
  UseDevice(1024, 768);
  EXPECT_EQ(container.GetSpriteResource().path, "Splash/Logo");

  AppleSplashResourceContainer empty;
  EXPECT_FALSE(empty.GetSpriteResource().IsValid());
  EXPECT_EQ(Errors(world.log()), 1);
}

TEST_F(SplashResources, TheVideoIsTheLowestThatCoversTheScreenOfTheClosestRatio) {
  struct Case {
    const char* name;
    int screenHeight;
    const char* model;
    std::vector<engine::Vector2> videos;
    int chosen;
  };
  // The last number is the index of the expected video. A 1440 by 1080 clip is tall enough for a
  // 1080 screen but is 4:3, so the 2160 one wins. For the special model, 720 is taken although
  // 1440 would cover the screen.
  const Case cases[] = {
      {"1080 of 1080, 1440, 2160", 1080, "Headless", {{1920, 1080}, {2560, 1440}, {3840, 2160}}, 0},
      {"1080 listed last", 1080, "Headless", {{3840, 2160}, {2560, 1440}, {1920, 1080}}, 2},
      {"only lower ones: the first", 1080, "Headless", {{1280, 720}, {1280, 720}}, 0},
      {"another ratio is not a candidate", 1080, "Headless", {{1440, 1080}, {3840, 2160}}, 1},
      {"a larger screen", 1440, "Headless", {{1920, 1080}, {3840, 2160}, {2560, 1440}}, 2},
      {"that model always gets the lowest", 1080, "Macmini8,1", {{3840, 2160}, {1280, 720}, {2560, 1440}}, 1},
  };
  for (const Case& c : cases) {
    // Derives a 16:9 width in whole numbers: 1080 gives 1920 and 1440 gives 2560.
    UseDevice(c.screenHeight * 16 / 9, c.screenHeight, c.model);
    AppleSplashResourceContainer container;
    for (const auto& size : c.videos) container.videoResources.push_back(Video(size.x, size.y));
    EXPECT_EQ(container.GetVideoClipResource().path, container.videoResources[c.chosen].clipResource.path) << c.name;
  }
  EXPECT_TRUE(Logged(world.log(), "[Apple] Available Splash video configurations: (3) elements\n\t[0] res: "));
  EXPECT_TRUE(Logged(world.log(), "[Apple] found closest aspect ratio "));

  AppleSplashResourceContainer empty;
  // Drops what the cases above logged, so the count below belongs to the empty container alone.
  world.log().Clear();
  EXPECT_FALSE(empty.GetVideoClipResource().IsValid());
  EXPECT_EQ(Errors(world.log()), 1);
}

// The entry starts with no size set here; validation has to read 2560 by 1440 from the clip asset
// and work out the ratio from it.
TEST_F(SplashResources, AVideoEntryTakesItsSizeFromTheClip) {
  AppleSplashVideoResource entry;
  VideoClipResource clip;
  clip.path = "Splash/Intro_1440.json";
  EXPECT_TRUE(entry.OnClipValidate(clip));
  EXPECT_EQ(entry.resolution, engine::Vector2(2560, 1440));
  EXPECT_NEAR(entry.aspectRatio, 16.0f / 9.0f, 1e-5f);
}

class SplashScreenTest : public SplashResources {
 protected:
  // Makes a screen whose fade-in, hold and fade-out last one second each, so an undisturbed show
  // takes about 216 frames. Tests that need pictures, templates or a video add them afterwards.
  SplashScreen& Screen(const char* name = "Logo") {
    engine::Node& node = world.CreateNode(name);
    auto& group = node.AddComponent<engine::CanvasGroup>();
    auto& screen = node.AddComponent<SplashScreen>();
    screen.fadeGroup = &group;
    screen.config = std::make_shared<SplashScreenAnimationConfig>();
    screen.config->fadeInTime = 1.0f;
    screen.config->fullyShownTime = 1.0f;
    screen.config->fadeOutTime = 1.0f;
    return screen;
  }
  static std::shared_ptr<SpriteResourceContainer> Container(const char* path) {
    auto container = std::make_shared<SpriteResourceContainer>();
    container->sprite = Sprite(path);
    return container;
  }

  // Shows the screen to its end; the alpha of every frame, and a hook run before each frame.
  std::vector<float> Show(SplashScreen& screen, const std::function<void(int frame)>& beforeFrame = {}) {
    // The routine sets this through its end callback. The cap of 2000 frames, nearly 28 seconds,
    // turns a routine that never ends into a failed expectation instead of a hang. As the hook
    // runs before the step, a signal sent at frame n can already affect alphas[n].
    bool done = false;
    screen.StartRoutine(screen.ShowSplashScreenAnimation(&signal, [&] { done = true; }));
    std::vector<float> alphas;
    for (int frame = 0; !done && frame < 2000; ++frame) {
      if (beforeFrame) beforeFrame(frame);
      world.Step();
      alphas.push_back(screen.fadeGroup->alpha);
    }
    EXPECT_TRUE(done);
    return alphas;
  }

  SimpleSignal signal;
};

TEST_F(SplashScreenTest, LoadsOnceWhatItShowsAndNothingMeansLoadedAtOnce) {
  SplashScreen& screen = Screen();
  engine::Node& parent = world.CreateNode("Parent");
  screen.imageElements = {{Container("Splash/Logo"), &world.CreateWith<engine::Image>("Picture"), nullptr},
                          {nullptr, nullptr, nullptr}};
  screen.templateElements.push_back({});
  screen.templateElements[0].templateResource.path = "Splash/Badge.json";
  screen.templateElements[0].parentTarget = &parent;
  int loaded = 0;
  screen.Load([&] { ++loaded; });
  // A second request during loading neither starts the work again nor adds a callback: one error
  // and one completed load are expected for the two calls.
  screen.Load([&] { ++loaded; });
  EXPECT_TRUE(screen.isLoading);
  EXPECT_EQ(Errors(world.log()), 1);  // the element without a container
  for (int i = 0; i < 10 && !screen.isLoaded; ++i) world.Step();
  ASSERT_TRUE(screen.isLoaded);
  EXPECT_FALSE(screen.isLoading);
  EXPECT_EQ(loaded, 1);

  // Loading only fetches the assets; this separate step puts the sprite on its image and creates
  // the template under its parent.
  screen.SetupLoadedSpritesAndTemplates();
  engine::Image& picture = *screen.imageElements[0].targetImage;
  ASSERT_TRUE(picture.sprite);
  EXPECT_EQ(picture.sprite->name, "Logo");
  EXPECT_TRUE(picture.preserveAspect);
  ASSERT_TRUE(screen.templateElements[0].instantiatedTemplate);
  EXPECT_EQ(screen.templateElements[0].instantiatedTemplate->parent(), &parent);

  // The flag makes an ordinary clean-up leave the picture in place, while passing true overrides
  // it. Afterwards the screen still counts as loaded, although its sprite and template instance
  // are gone from the scene.
  screen.noCleanUp = true;
  screen.CleanUp(false);
  EXPECT_TRUE(picture.sprite);
  screen.CleanUp(true);
  EXPECT_FALSE(picture.sprite);
  EXPECT_FALSE(screen.templateElements[0].instantiatedTemplate);
  EXPECT_TRUE(screen.isLoaded);

  // With nothing to fetch, the callback runs inside Load itself, so no world step is needed before
  // checking.
  SplashScreen& bare = Screen("Notice");
  bare.Load([&] { ++loaded; });
  EXPECT_TRUE(bare.isLoaded);
  EXPECT_EQ(loaded, 2);
}

TEST_F(SplashScreenTest, AVideoScreenLoadsOnlyItsClipAndPlaysItToItsEnd) {
  UseDevice(1920, 1080);
  SplashScreen& screen = Screen("Intro");
  // The picture is there to be ignored: once a video container is set, its sprite must stay
  // unloaded.
  screen.imageElements = {{Container("Splash/Logo"), &world.CreateWith<engine::Image>("Picture"), nullptr}};
  screen.videoContainer = std::make_shared<AppleSplashResourceContainer>();
  screen.videoContainer->videoResources = {Video(1920, 1080), Video(3840, 2160)};
  screen.videoPlayerWrapper = &world.CreateWith<VideoPlayerWrapper>("Player");
  screen.Load();
  for (int i = 0; i < 10 && !screen.isLoaded; ++i) world.Step();
  ASSERT_TRUE(screen.loadedClip);
  EXPECT_EQ(screen.loadedClip->height, 1080);
  EXPECT_FALSE(screen.imageElements[0].loadedSprite);

  const auto frames = Show(screen);
  EXPECT_NEAR(frames.size() * FRAME, screen.loadedClip->length(), 6 * FRAME);  // with the set-up and end frames
}

TEST_F(SplashScreenTest, FadesInHoldsAndFadesOutUnlessSkipped) {
  // Fade in, hold and fade out take a second each.
  struct Case {
    const char* name;
    int skipFrame;  // the signal comes before this frame; -1 never
    float seconds;
    float highest;
  };
  // At 72 frames a second, frame 36 is half way up the fade-in: 0.5 s plus a full second of
  // fade-out gives 1.5 s. Frame 108 is the middle of the hold, so 1.5 s plus 1 s gives 2.5 s.
  const Case cases[] = {
      {"no skip", -1, 3.0f, 1.0f},
      {"a skip in the fade-in goes to the fade-out", 36, 1.5f, 0.5f},
      {"a skip in the hold ends it", 108, 2.5f, 1.0f},
      {"the signal of an earlier screen is reset", -2, 3.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SplashScreen& screen = Screen(c.name);
    signal.ResetSignal();
    // Sent before the show begins, so the full three seconds are reached only if starting a screen
    // clears a stale signal.
    if (c.skipFrame == -2) signal.SendSignal();
    const auto alphas = Show(screen, [&](int frame) {
      if (frame == c.skipFrame) signal.SendSignal();
    });
    EXPECT_NEAR(alphas.size() * FRAME, c.seconds, 4 * FRAME) << c.name;
    EXPECT_NEAR(*std::max_element(alphas.begin(), alphas.end()), c.highest, 0.03f) << c.name;
    EXPECT_EQ(alphas.back(), 0.0f) << c.name;
    if (c.skipFrame > 0) {
      // The fade-out starts from the alpha reached: no jump.
      EXPECT_LE(alphas[c.skipFrame], alphas[c.skipFrame - 1]) << c.name;
      // One frame of a one-second fade moves the alpha by about 0.014, so a drop of 0.05 or more
      // would be a visible jump.
      EXPECT_GT(alphas[c.skipFrame], alphas[c.skipFrame - 1] - 0.05f) << c.name;
    }
  }
}

TEST_F(SplashScreenTest, TimeStandsStillWithoutFocusAndDoesNotJumpWhenItReturns) {
  SplashScreen& screen = Screen();
  // Focus is away for 72 frames, one second, which stretches the three-second show to four. Frame
  // 29 is the last one before the loss, part way through the fade-in, and its alpha must hold
  // until frame 103 moves on.
  const auto alphas = Show(screen, [&](int frame) {
    if (frame == 30) world.SetFocus(false);
    if (frame == 102) world.SetFocus(true);
  });
  EXPECT_NEAR(alphas.size() * FRAME, 4.0f, 4 * FRAME);
  EXPECT_EQ(alphas[60], alphas[29]);
  EXPECT_EQ(alphas[102], alphas[29]);  // the frame focus returned in
  EXPECT_GT(alphas[103], alphas[102]);
}

TEST_F(SplashScreenTest, TheSequenceListsTheScreensOfThisPlatformAndStart) {
  SplashScreen& always = Screen("Always");
  SplashScreen& first = Screen("FirstStart");
  first.onlyShowFirstTime = true;
  SplashScreen& elsewhere = Screen("Elsewhere");
  auto& sequence = world.CreateWith<SplashSequence>("Splash");
  sequence.screenInstances = {{Platform::Any, &always},
                              {Platform::Android, &first},
                              {Platform::Desktop, &elsewhere},
                              {Platform::Any, nullptr}};
  // The test platform accepts Any and Android entries but not Desktop, and the list keeps the
  // order of the entries. The screen limited to the first start drops out when the argument is
  // false.
  EXPECT_THAT(sequence.GetList(true), ::testing::ElementsAre(&always, &first));
  EXPECT_THAT(sequence.GetList(false), ::testing::ElementsAre(&always));
  EXPECT_EQ(Errors(world.log()), 2);  // the empty entry, once per list
}

TEST_F(SplashScreenTest, TheOlderFaderRunsOnTheSplashHub) {
  engine::Node& node = world.CreateNode("Logo");
  auto& group = node.AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  auto& fader = node.AddComponent<FadeAlphaCanvasGroup>();
  int ended = 0;
  fader.fadeInEvent.AddListener(engine::Delegate<void()>([&] { ++ended; }));
  fader.FadeIn(0.5f);
  world.StepSeconds(1.0);
  EXPECT_FALSE(fader.Finished);  // no hub, no fade
  EXPECT_EQ(group.alpha, 0.0f);

  world.CreateWith<SplashScreenUpdater>("Hub");
  // Asked for again now that a hub can drive it. The event count of one at the end shows that the
  // earlier request never completed.
  fader.FadeIn(0.5f);
  world.StepSeconds(0.25);
  EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
  world.StepSeconds(0.5);
  EXPECT_TRUE(fader.Finished);
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_EQ(ended, 1);
}

// Two screens, each fading in and out over half a second and held for half a second, after
// the first 0.3 s; then "Init" comes in and "Splash" goes.
TEST_F(SplashScreenTest, TheOlderPlayerFadesItsScreensInTurnThenLoadsTheNextScene) {
  for (const bool noFinalFadeOut : {false, true}) {
    SCOPED_TRACE(noFinalFadeOut);
    // Each round starts from this scene again. The load also has to remove the "Init" left by the
    // previous round, or the frame loop below would stop at once.
    engine::SceneManager::LoadScene("Scenes/Splash.json");
    world.Step(2);
    world.CreateWith<SplashScreenUpdater>("Hub");
    std::vector<engine::Ref<FadeAlphaCanvasGroup>> screens;
    for (const char* name : {"Studio", "Notice"}) {
      engine::Node& node = world.CreateNode(name);
      node.AddComponent<engine::CanvasGroup>().alpha = 0.0f;
      screens.emplace_back(&node.AddComponent<FadeAlphaCanvasGroup>());
      // Screens start inactive and transparent, so one that becomes active was switched on by the
      // player.
      node.SetActive(false);
    }
    // The timings and screen list are filled in before the component wakes, so it finds them ready
    // when it starts.
    engine::testing::AddBeforeWaking<SplashScreenController>(world.CreateNode("Player"), [&](SplashScreenController& c) {
      c.fadeTimeInSeconds = 0.5f;
      c.screenDisplayTimeInSeconds = 0.5f;
      c.configsPerPlatform["default"] = {screens, noFinalFadeOut};
    });
    std::vector<std::string> shown;
    float lastAlpha = 0.0f;
    int frames = 0;
    const auto loaded = [](const char* name) {
      const engine::Scene* scene = engine::SceneManager::GetSceneByName(name);
      return scene && scene->isLoaded();
    };
    // Names are added only when they differ from the last one, so a screen shown for many frames
    // appears once. If both stayed active for several frames, "Studio" would be added again after
    // "Notice" and the check would fail. The loop gives up after ten seconds.
    for (; frames < 72 * 10 && !loaded("Init"); ++frames) {
      world.Step();
      for (const auto& screen : screens)
        if (screen && screen->node().activeSelf() && (shown.empty() || shown.back() != screen->node().name()))
          shown.push_back(screen->node().name());
      // Keeps the last alpha seen while the final screen still exists, since the reference may be
      // empty once its scene goes.
      if (screens.back()) lastAlpha = screens.back()->canvasGroup->alpha;
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("Studio", "Notice"));
    // The additive load of "Init" takes a few frames of its own.
    const float expected = 0.3f + 3.0f - (noFinalFadeOut ? 0.5f : 0.0f);
    // Two screens of 1.5 s after the 0.3 s delay make 3.3 s, or 2.8 s when the final fade-out is
    // left out. The next scene may not arrive earlier than that.
    EXPECT_GE(frames * FRAME, expected);
    EXPECT_LE(frames * FRAME, expected + 12 * FRAME);
    EXPECT_EQ(lastAlpha, noFinalFadeOut ? 1.0f : 0.0f);
    // "Splash" is unloaded after "Init" has come in, so it gets a few more frames to disappear.
    world.Step(4);
    EXPECT_FALSE(loaded("Splash"));
    EXPECT_TRUE(loaded("Init"));
  }
}

}  // namespace
}  // namespace Roadmoor
