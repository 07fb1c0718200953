/*
 * Builds canvas screens in a headless world and checks when they show, hide, set themselves up,
 * fit a parent and publish themselves. Each test makes its screen through MakeScreen, which fills
 * in the fields while the node is inactive, so the screen wakes already configured. Time moves
 * only when a test calls Step, so a frame count in an expectation is a count of steps.
 * RecordingScreen notes its calls before passing Show and Hide on, which lets a test compare the
 * order of calls as well as the final visibility.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "ui/screenflow/CanvasScreen.h"

namespace {

using Cindervale::ScreenFlow::CanvasScreen;
using Cindervale::ScreenFlow::CrossSceneScreen;
using Visibility = CanvasScreen::InitialVisibility;

// A screen subclass that records its set-up, shows and hides.
class RecordingScreen : public CanvasScreen {
 public:
  using CanvasScreen::_autoFitToParent;
  using CanvasScreen::_initialVisibility;

  // Nothing is forwarded to the base here; the entry in the list is the whole effect, so its
  // presence or absence shows whether set-up ran.
  void Init() override { calls.emplace_back("init"); }
  void Show() override {
    // The entry is written before the base runs and whatever the current state is, so showing a
    // visible screen is recorded too.
    calls.emplace_back("show");
    CanvasScreen::Show();
  }
  void Hide() override {
    calls.emplace_back("hide");
    CanvasScreen::Hide();
  }

  std::vector<std::string> calls;
};

// Made as a scene makes it: fields set before it wakes.
template <class Setup>
RecordingScreen& MakeScreen(engine::testing::HeadlessWorld& world, Setup&& setup) {
  engine::Node& node = world.CreateNode("Screen");
  // The node has to be inactive before the component is added. On an active node the screen would
  // wake inside AddComponent and read default fields, before setup had run.
  node.SetActive(false);
  auto& screen = node.AddComponent<RecordingScreen>();
  setup(screen);
  // This is where the screen wakes, so its first visibility is already settled when the reference
  // is returned.
  node.SetActive(true);
  return screen;
}

TEST(CanvasScreen, InitialVisibilityShowsFirstAndHidesAtItsFrame) {
  struct Case {
    Visibility visibility;
    bool managed;
    std::array<bool, 4> visible;  // after creation, then after frames 1, 2 and 3
  };
  // HideOnSecondUpdate reads as follows: visible after creation, still visible after one step,
  // hidden after the second and hidden from then on. HideOnStart is one step earlier, and
  // HideOnAwake is never seen visible unless the screen is managed.
  const std::array cases{
      Case{Visibility::Auto, false, {true, true, true, true}},
      Case{Visibility::Visible, false, {true, true, true, true}},
      Case{Visibility::HideOnAwake, false, {false, false, false, false}},
      Case{Visibility::HideOnStart, false, {true, false, false, false}},
      Case{Visibility::HideOnSecondUpdate, false, {true, true, false, false}},
      // A managed screen waits for its owner's Initialize, but the frame rules still run.
      Case{Visibility::HideOnAwake, true, {true, true, true, true}},
      Case{Visibility::HideOnSecondUpdate, true, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessWorld world;
    RecordingScreen& screen = MakeScreen(world, [&](RecordingScreen& s) {
      s._initialVisibility = c.visibility;
      s.isManaged = c.managed;
    });
    for (std::size_t frame = 0; frame < c.visible.size(); ++frame) {
      // Pass 0 checks the state straight after creation, so it must not step; pass 1 then sees
      // exactly one frame.
      if (frame > 0) world.Step();
      EXPECT_EQ(screen.IsVisible(), c.visible[frame]) << "visibility " << static_cast<int>(c.visibility)
                                                      << " managed " << c.managed << " frame " << frame;
    }
  }
}

// The two-frame count belongs to one Initialize. Once it has hidden the screen it stays quiet
// until Initialize is called again, and the second half expects the same pattern as a new screen:
// visible after one step, hidden after two.
TEST(CanvasScreen, HideOnSecondUpdateCountsFromEachInitializeAndHidesOnce) {
  engine::testing::HeadlessWorld world;
  RecordingScreen& screen =
      MakeScreen(world, [](RecordingScreen& s) { s._initialVisibility = Visibility::HideOnSecondUpdate; });
  world.Step(2);
  ASSERT_FALSE(screen.IsVisible());
  screen.Show();  // shown again by a caller: the rule has had its turn
  // Three steps are more than the rule's two, so a count that was still running would have hidden
  // the screen again by now.
  world.Step(3);
  EXPECT_TRUE(screen.IsVisible());

  screen.Initialize();  // counts again
  world.Step();
  EXPECT_TRUE(screen.IsVisible());
  world.Step();
  EXPECT_FALSE(screen.IsVisible());
}

// With lazy set-up the calls map like this: Show gives "show", Show_Internal gives "init" and
// "show", Hide_Internal gives "hide", Init_Internal gives nothing because set-up has already run,
// and Initialize gives the last "show". Without it the list is the same minus "init".
TEST(CanvasScreen, LazyInitRunsOnceBeforeTheFirstInternalShowOrHideAndNeverForShow) {
  struct Case {
    bool lazy;
    std::vector<std::string> calls;
  };
  const std::array cases{
      Case{true, {"show", "init", "show", "hide", "show"}},
      Case{false, {"show", "show", "hide", "show"}},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessWorld world;
    RecordingScreen& screen = MakeScreen(world, [&](RecordingScreen& s) {
      // A managed screen doesn't initialize itself on waking, so the list is still empty when the
      // first explicit call is made.
      s.isManaged = true;
      s.useLazyInit = c.lazy;
    });
    screen.Show();
    EXPECT_FALSE(screen.isInitialized_Internal);
    screen.Show_Internal();
    // The flag is set in both cases, even when useLazyInit is off and Init was not called. It
    // therefore says that the internal path has been taken, not that Init ran.
    EXPECT_TRUE(screen.isInitialized_Internal);
    screen.Hide_Internal();
    screen.Init_Internal();
    screen.Initialize();
    EXPECT_EQ(screen.calls, c.calls) << "lazy " << c.lazy;
  }
}

// The screen is not a child of the canvas at first, so the canvas node can only be following it
// through exclusiveParentCanvas.
TEST(CanvasScreen, TheExclusiveParentCanvasFollowsTheScreen) {
  engine::testing::HeadlessWorld world;
  auto& canvas = world.CreateWith<engine::Canvas>("Overlay");
  RecordingScreen& screen = MakeScreen(world, [&](RecordingScreen& s) { s.exclusiveParentCanvas = &canvas; });
  screen.Hide();
  EXPECT_FALSE(canvas.node().activeSelf());
  screen.Show();
  EXPECT_TRUE(canvas.node().activeSelf());

  // The screen's own node is still active from the Show above. Only the inactive canvas it is now
  // placed under makes it read as not visible.
  canvas.node().SetActive(false);
  screen.node().SetParent(&canvas.node());
  EXPECT_FALSE(screen.IsVisible());  // visible in the hierarchy, not just itself
}

TEST(CanvasScreen, FittingCentresTheScreenUnderItsSubScreenParent) {
  for (const bool autoFit : {true, false}) {
    engine::testing::HeadlessWorld world;
    auto& parent = world.CreateWith<engine::RectTransform>("Frame");
    RecordingScreen& screen = MakeScreen(world, [&](RecordingScreen& s) { s._autoFitToParent = autoFit; });
    screen.node().SetLocalPosition({40, 20, 5});
    screen.node().SetLocalEulerAngles({0, 0, 30});
    screen.SetSubScreenParent(&parent);
    // Comparing with autoFit covers both passes: with it on, the screen must be under the parent
    // at the origin; with it off, neither may have happened.
    EXPECT_EQ(screen.node().parent() == &parent.node(), autoFit);
    EXPECT_EQ(screen.node().localPosition() == engine::Vector3(0), autoFit);
    if (autoFit) {
      EXPECT_EQ(screen.node().localRotation(), engine::QuaternionIdentity());
    }
    // No parent is passed, so the one given to SetSubScreenParent must be remembered even when
    // automatic fitting is off.
    screen.FitToParent();  // asked for, it fits either way
    EXPECT_EQ(screen.node().parent(), &parent.node());
    EXPECT_EQ(screen.node().localPosition(), engine::Vector3(0));
  }
}

// The asset is the link between scenes: waking with _crossSceneReference set registers the screen
// there, and destroying the screen takes it out again.
TEST(CanvasScreen, ItIsPublishedThroughItsAssetAndWithoutFaderFadesAtOnce) {
  engine::testing::HeadlessWorld world;
  auto asset = std::make_shared<CrossSceneScreen>();
  RecordingScreen& screen = MakeScreen(world, [&](RecordingScreen& s) { s._crossSceneReference = asset; });
  EXPECT_EQ(asset->Instance(), &screen);
  EXPECT_EQ(screen.CrossSceneScreen(), asset.get());
  EXPECT_EQ(screen.Transform(), &screen.node());
  EXPECT_EQ(screen.ScreenFader(), nullptr);
  screen.FadeOut();  // no fader: hidden at once
  EXPECT_FALSE(screen.IsVisible());
  EXPECT_FALSE(screen.IsFading());
  engine::Object::Destroy(&screen);
  // No step lies between Destroy and this check, so the registration has to end during Destroy and
  // not when the object is freed later.
  EXPECT_FALSE(asset->IsRegistered());
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
