/*
 * Runs a slide viewer puzzle from raising the viewer to putting it away, and tests its picture
 * wheel on its own. Viewer builds the wheel, two half-second moves and the puzzle, then starts it.
 * After that each step takes a press, a turn of the wheel, a comment event and the continue event
 * that allows the next press. The tests act as the player through Press and as the story graph
 * through Continue, and a fixed frame of a tenth of a second makes the timing countable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/CanvasGroup.h"
#include "interaction/RegisteredTransform.h"
#include "interaction/movement/ObjectMovementHandler.h"
#include "puzzles/slideviewer/RobotDoublesPuzzle.h"
#include "puzzles/slideviewer/UIViewMasterImageContainer.h"
#include "tests/puzzles/CloseUpFixture.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;

// The viewer in a ride: a wheel of pictures (each but those listed in `bare` with a
// highlight group below it) turning in 0.2 s, and moves of 0.5 s to the eyes and back;
// frames of a tenth of a second.
class SlideViewerTest : public CloseUpTest {
 protected:
  static constexpr double FRAME = 0.1;

  SlideViewerTest() { world.world().SetHeadlessStep(FRAME); }

  // The node stays inactive until the pictures are listed, so the wheel finds them when it is
  // activated. `bare` holds picture indices, and those pictures get no highlight group.
  UIViewMasterImageContainer& Wheel(int pictures, std::vector<int> bare = {}) {
    engine::Node& node = world.CreateNode("Wheel");
    node.SetActive(false);
    auto& wheel = node.AddComponent<UIViewMasterImageContainer>();
    wheel.radius = 100.0f;
    wheel.angle = 30.0f;
    // The curve's last key sets how long a turn takes, here 0.2 s or two frames.
    wheel.imageSwapAnim = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.2f, 1.0f);
    wheel.rootTransform = &world.CreateNode("WheelRoot", &node);
    for (int i = 0; i < pictures; ++i) {
      engine::Node& picture = world.CreateNode("Picture" + std::to_string(i), wheel.rootTransform.Get());
      if (std::find(bare.begin(), bare.end(), i) == bare.end())
        world.CreateNode("Highlight", &picture).AddComponent<engine::CanvasGroup>().alpha = 0.0f;
      wheel.elements.emplace_back(&picture);
    }
    node.SetActive(true);
    return wheel;
  }

  // An `interruptAfter` of -1 means no interruption, and the viewer goes on to the end of the
  // wheel. Any other value is the picture after whose comment it is put away.
  RobotDoublesPuzzle& Viewer(int pictures = 5, int interruptAfter = -1) {
    UIViewMasterImageContainer& wheel = Wheel(pictures);
    world.CreateWith<RegisteredTransform>("ViewerRest");
    world.CreateWith<RegisteredTransform>("ViewerEyes").node().SetPosition({0, 1, 0});
    auto& handler = world.CreateWith<ObjectMovementHandler>("Viewer");
    // The listeners refer to the anchors by name, so these strings have to match the nodes created
    // above. The two moves use the same pair in opposite directions.
    const auto move = [&](const char* name, const char* from, const char* to) {
      auto& listener = world.CreateWith<ObjectMovementEventListener>(name);
      listener.movementHandler = &handler;
      listener.startTransform.transformName = from;
      listener.targetTransform.transformName = to;
      listener.settings.secondsToMove = 0.5f;
      return &listener;
    };
    engine::Node& node = world.CreateNode("RobotDoubles");
    node.SetActive(false);
    auto& puzzle = node.AddComponent<RobotDoublesPuzzle>();
    puzzle.viewMasterUI = &wheel;
    puzzle.moveToCamera = move("ToEyes", "ViewerRest", "ViewerEyes");
    puzzle.moveToRest = move("ToRest", "ViewerEyes", "ViewerRest");
    puzzle.interruptAfterImage = interruptAfter;
    node.SetActive(true);
    world.Step();  // the registry takes the anchors
    // Listening begins before the puzzle starts, so that no comment event can be missed.
    Listen({"01", "02", "03", "04", "05"});
    puzzle.StartPuzzleSystem();
    return puzzle;
  }

  // The press lasts for exactly one frame. Left set, it would count again in the next step.
  void Press() {
    Interaction().wasPressed = true;
    world.Step();
    Interaction().wasPressed = false;
  }
  void Continue() { Hub().eventSystem.SendEvent(RobotDoublesPuzzle::CONTINUE_EVENT); }
  // Rounds to the nearest frame. In floating point 0.3 / 0.1 comes out just below 3, and a plain
  // cast would step only two frames.
  void Seconds(double s) { world.Step(static_cast<int>(s / FRAME + 0.5)); }
  bool Muted() { return !GameManager::Instance()->globalIsInteractablesEnabled(); }

  NarrativeSystemUpdater& updater = world.CreateWith<NarrativeSystemUpdater>("NarrativeSystemUpdater");
};

TEST_F(SlideViewerTest, FivePicturesSendFourCommentsAndTheFifthPressPutsTheViewerAway) {
  // Errors logged during the setup are not this test's concern, so the count is compared with its
  // value at the start.
  const int errors = world.log().Count(engine::LogLevel::Error);
  RobotDoublesPuzzle& puzzle = Viewer();
  UIViewMasterImageContainer& wheel = *puzzle.viewMasterUI;
  EXPECT_FALSE(wheel.node().activeSelf()) << "hidden while the viewer is raised";
  EXPECT_TRUE(Muted());
  Seconds(0.6);
  ASSERT_TRUE(wheel.node().activeSelf()) << "shown at the eyes";

  for (int picture = 1; picture <= 4; ++picture) {
    SCOPED_TRACE(picture);
    Press();
    Seconds(0.5);
    EXPECT_EQ(heard.size(), static_cast<std::size_t>(picture));
    // This press falls between the comment and its continue event, so it has to be ignored.
    Press();
    Seconds(0.5);
    EXPECT_EQ(wheel.currentImage, static_cast<float>(picture)) << "no press counts while the graph comments";
    Continue();
    Seconds(0.2);
  }
  EXPECT_THAT(heard, ElementsAre("01", "02", "03", "04"));
  Press();
  // Stops in the frame that hides the wheel. The move back to rest has barely begun then, so the
  // check that the puzzle is still unsolved is meaningful.
  for (int frame = 0; frame < 5 && wheel.node().activeSelf(); ++frame) world.Step();
  EXPECT_TRUE(wheel.isLastSlide());
  EXPECT_FALSE(wheel.node().activeSelf()) << "put away at the end position";
  EXPECT_FALSE(puzzle.IsPuzzleSolved()) << "solved only back at rest";
  Seconds(0.6);
  EXPECT_TRUE(puzzle.IsPuzzleSolved());
  EXPECT_EQ(heard.size(), 4u) << "the end position sends nothing";
  EXPECT_FALSE(Muted());
  EXPECT_FALSE(puzzle.node().activeSelf());
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), errors);
}

// With an interrupt after picture 2, the wheel must stay visible until the second continue event
// and vanish within a frame of it, although three pictures are left.
TEST_F(SlideViewerTest, AnInterruptPutsTheViewerAwayAfterThatPicturesComment) {
  RobotDoublesPuzzle& puzzle = Viewer(5, 2);
  Seconds(0.6);
  for (int picture = 1; picture <= 2; ++picture) {
    Press();
    Seconds(0.5);
    EXPECT_TRUE(puzzle.viewMasterUI->node().activeSelf());
    Continue();
    Seconds(0.1);
  }
  EXPECT_FALSE(puzzle.viewMasterUI->node().activeSelf());
  EXPECT_FALSE(puzzle.IsPuzzleSolved());
  Seconds(0.6);
  EXPECT_TRUE(puzzle.IsPuzzleSolved());
  EXPECT_THAT(heard, ElementsAre("01", "02"));
}

// A skip must not cut off a running comment. It is remembered, and the next continue event turns
// the wheel in place of a press.
TEST_F(SlideViewerTest, ASkipWhileTheGraphCommentsTurnsOnlyAfterItsContinue) {
  RobotDoublesPuzzle& puzzle = Viewer();
  Seconds(0.6);
  Press();
  Seconds(0.5);
  puzzle.FastForwardPuzzle();
  Seconds(0.5);
  EXPECT_EQ(puzzle.viewMasterUI->currentImage, 1.0f);
  EXPECT_FALSE(puzzle.IsPuzzleSolved()) << "the skip only arms the next step";
  Continue();
  Seconds(0.5);
  EXPECT_EQ(puzzle.viewMasterUI->currentImage, 2.0f) << "turned without a press";
  EXPECT_THAT(heard, ElementsAre("01", "02"));
}

TEST_F(SlideViewerTest, TheNextPicturePulsesWhileIdleButNotOnTheLastPicture) {
  RobotDoublesPuzzle& puzzle = Viewer(2);
  UIViewMasterImageContainer& wheel = *puzzle.viewMasterUI;
  engine::CanvasGroup& next = *wheel.highlightAlphas[1];
  float highest = 0.0f, lowestAfter = 1.0f;
  for (int frame = 0; frame < 20; ++frame) {
    world.Step();
    highest = std::max(highest, next.alpha);
    // The low point is tracked only after the peak. Otherwise the alpha of 0 at the start would
    // pass for the fade-out.
    if (highest > 0.9f) lowestAfter = std::min(lowestAfter, next.alpha);
  }
  EXPECT_GT(highest, 0.9f) << "fades in";
  EXPECT_LT(lowestAfter, 0.1f) << "and out again";
  Press();
  Seconds(0.6);
  EXPECT_EQ(next.alpha, 0.0f) << "a stopped pulse ends at 0";
  EXPECT_FALSE(hub.onUpdate.Contains(UpdateAction(&wheel, &UIViewMasterImageContainer::HighlightStep)));
  Continue();
  Seconds(1.0);
  // With two pictures, a single press already reaches the last one.
  EXPECT_EQ(wheel.currentSlide(), wheel.lastSlide());
  EXPECT_FALSE(wheel.isHighlighting) << "nothing comes after the last picture";
}

TEST_F(SlideViewerTest, APulseOnAPictureWithoutAHighlightGroupStillEnds) {
  UIViewMasterImageContainer& wheel = Wheel(3, {1});
  // The null reference stands for the picture without a group. The pulse still has to count its
  // time, or its update step would stay registered for good.
  EXPECT_FALSE(wheel.highlightAlphas[1]);
  const UpdateAction step(&wheel, &UIViewMasterImageContainer::HighlightStep);
  wheel.StartHighlightingNextSlide();
  Seconds(0.3);
  wheel.StopHighlightingNextSlide();
  Seconds(0.6);
  EXPECT_FALSE(hub.onUpdate.Contains(step)) << "its half-period ran out";
  // From picture 1 the next one is picture 2, which does have a group.
  wheel.currentImage = 1.0f;
  // Counting the registered steps shows duplicates, which Contains could not tell apart from a
  // single entry.
  const std::size_t others = hub.onUpdate.size();
  wheel.StartHighlightingNextSlide();
  wheel.StopHighlightingNextSlide();
  wheel.StartHighlightingNextSlide();
  EXPECT_EQ(hub.onUpdate.size(), others + 1) << "a restart while fading out keeps one step";
}

TEST_F(SlideViewerTest, ValidatePlacesEachPictureOnTheCircleLeaningAwayFromTheCurrentOne) {
  UIViewMasterImageContainer& wheel = Wheel(4);
  struct Case {
    float current;
    std::vector<float> tilts;  // degrees about each picture's up axis
  };
  // A picture leans 25 degrees for each step it is away from the current one, limited to 25 either
  // way. At 1.5, picture 1 is half a step behind and gets -12.5, while picture 0 would get -37.5
  // and stops at -25.
  for (const Case& c : {Case{0.0f, {0, 25, 25, 25}}, Case{1.5f, {-25, -12.5f, 12.5f, 25}}, Case{3.0f, {-25, -25, -25, 0}}}) {
    SCOPED_TRACE(c.current);
    wheel.currentImage = c.current;
    wheel.Validate();
    // The root is lowered by the radius, so the picture at the top of the circle lands at the
    // parent's origin. Turning the root by 30 degrees per picture brings the current one there.
    EXPECT_EQ(wheel.rootTransform->localPosition(), engine::Vector3(0, -100, 0));
    EXPECT_NEAR(glm::roll(wheel.rootTransform->localRotation()), glm::radians(c.current * 30.0f), 1e-4f);
    for (int i = 0; i < 4; ++i) {
      const engine::Node& picture = *wheel.elements[static_cast<std::size_t>(i)];
      // Pictures sit 30 degrees apart, clockwise from the top: picture 1 is at x = 50, y = 86.6.
      const float a = glm::radians(i * 30.0f);
      EXPECT_NEAR(picture.localPosition().x, std::sin(a) * 100.0f, 1e-3f);
      EXPECT_NEAR(picture.localPosition().y, std::cos(a) * 100.0f, 1e-3f);
      const engine::Quaternion expected =
          glm::angleAxis(-a, engine::Vector3(0, 0, 1)) *
          glm::angleAxis(glm::radians(c.tilts[static_cast<std::size_t>(i)]), engine::Vector3(0, 1, 0));
      // A quaternion and its negative describe the same rotation, so the dot product may be 1 or
      // -1.
      EXPECT_NEAR(std::abs(glm::dot(picture.localRotation(), expected)), 1.0f, 1e-5f) << "picture " << i;
    }
  }
  // A target of -1 goes to the end position, one past the last picture: with four pictures, from
  // index 3 to 4.
  wheel.FastForwardToSlide(-1);
  EXPECT_TRUE(wheel.isLastSlide());
  EXPECT_EQ(wheel.swapPrevImage, 3);
  EXPECT_EQ(wheel.swapNextImage, 4);
}

}  // namespace
}  // namespace Roadmoor::testing
