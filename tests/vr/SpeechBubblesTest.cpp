/*
 * Checks how the VR speech bubble and its speaker indicator move, turn and change owner. The
 * indicator tests share a fixture that moves a speaker point, steps the world once and reads where
 * the indicator ended up on its panel. Speakers claim the indicator when they are enabled and give
 * it up when they are disabled. The bubble test builds its own world, with a target to follow and
 * a head to turn with. Frame lengths are fixed, so the expected positions and angles can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "vr/VR_SpeechBubble.h"
#include "vr/VR_SpeechBubblesIndicator.h"
#include "vr/VR_SubtitlesSpeaker.h"

namespace Roadmoor {
namespace {

using engine::Vector3;

// A panel of 200 × 100 at the origin with an indicator of 20 × 20 on it (bounds ±110, ±60),
// pointing at a speaker's point; one physics step of 0.125 s a frame, fast enough that the
// indicator gets where it is going in one step.
class SpeechBubblesTest : public ::testing::Test {
 protected:
  // The rect sizes are set before the indicator component is added, since it derives its bounds
  // from them. The closing step lets it start with the point still at the origin.
  SpeechBubblesTest() {
    engine::Time::SetFixedDeltaTime(0.125f);
    panel.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 100.0f});
    engine::Node& image = world.CreateNode("Indicator", &panel);
    image.AddComponent<engine::RectTransform>().SetSizeDelta({20.0f, 20.0f});
    image.AddComponent<engine::Image>();
    indicator = &engine::testing::AddBeforeWaking<VR_SpeechBubblesIndicator>(image, [&](VR_SpeechBubblesIndicator& i) {
      i.speakersIndicatorTarget = &point;
      i.indicatorsMoveSpeed = 10000.0f;
    });
    world.Step();
  }
  ~SpeechBubblesTest() override { engine::Time::SetFixedDeltaTime(previousFixedStep); }

  // Sets a world position but returns a local one. The two can be compared because the panel sits
  // unrotated at the origin.
  Vector3 After(const Vector3& speakerPoint) {
    point.SetPosition(speakerPoint);
    world.Step();
    return indicator->node().localPosition();
  }

  engine::testing::HeadlessWorld world{{.headlessStep = 0.125}};
  // Initialised before the constructor body changes the step, so it holds the old value for the
  // destructor to put back. The fixed step is global and would otherwise leak into later tests.
  float previousFixedStep = engine::Time::fixedDeltaTime();
  engine::Node& panel = world.CreateNode("Panel");
  engine::Node& point = world.CreateNode("SpeakerPoint");
  VR_SpeechBubblesIndicator* indicator = nullptr;
};

// Each bound is half the panel plus half the indicator: 200 / 2 + 20 / 2 = 110 across and 100 / 2
// + 20 / 2 = 60 up.
TEST_F(SpeechBubblesTest, BoundsComeFromThePanelAndTheIndicatorsSizes) {
  EXPECT_FLOAT_EQ(indicator->panelRightBound, 110.0f);
  EXPECT_FLOAT_EQ(indicator->panelLeftBound, -110.0f);
  EXPECT_FLOAT_EQ(indicator->panelTopBound, 60.0f);
  EXPECT_FLOAT_EQ(indicator->panelBottomBound, -60.0f);
}

TEST_F(SpeechBubblesTest, APointInsideIsPushedOutAlongTheLineFromTheCentreAndOneOutsideIsClamped) {
  struct Case {
    Vector3 speaker, expected;
  };
  // An inside point is scaled by the smaller of the two edge ratios. For (30, 10) these are 110 /
  // 30 = 3.67 and 60 / 10 = 6, so x reaches 110 and y becomes 36.67. For (-10, -20) they are 11
  // and 3, giving (-30, -60). The centre has no direction to follow and needs a fixed answer. An
  // outside point such as (300, -90) is clamped on each axis separately.
  const Case cases[] = {
      {{30.0f, 10.0f, 0.0f}, {110.0f, 110.0f / 3.0f, 0.0f}},  // the side edge comes first
      {{-10.0f, -20.0f, 0.0f}, {-30.0f, -60.0f, 0.0f}},       // the bottom edge comes first
      {{0.0f, 0.0f, 0.0f}, {0.0f, 60.0f, 0.0f}},              // the centre: the top edge
      {{108.0f, 20.0f, 5.0f}, {108.0f, 20.0f, 0.0f}},         // within 4 of an edge: stays
      {{300.0f, -90.0f, 0.0f}, {110.0f, -60.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.speaker.x, c.speaker.y}));
    const Vector3 at = After(c.speaker);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);
  }
}

// With 4 × 0.125 = 0.5, each step covers half of the remaining angle: 0 to 135, then 135 + (270 -
// 135) / 2 = 202.5, then half of that on the way back to 0. Interpolating along the shorter arc
// would give other values.
TEST_F(SpeechBubblesTest, OnAnEdgeItRollsTowardsItsAngleWithoutWrapping) {
  indicator->indicatorsRotationSpeed = 4.0f;  // half way a step
  After({300.0f, 0.0f, 0.0f});                // the right edge: towards 270
  EXPECT_NEAR(engine::EulerAngles(indicator->node().localRotation()).z, 135.0f, 1e-2f);
  After({300.0f, 0.0f, 0.0f});
  EXPECT_NEAR(engine::EulerAngles(indicator->node().localRotation()).z, 202.5f, 1e-2f);
  After({0.0f, 300.0f, 0.0f});  // the top edge: back towards 0, the long way round
  EXPECT_NEAR(engine::EulerAngles(indicator->node().localRotation()).z, 101.25f, 1e-2f);
}

TEST_F(SpeechBubblesTest, TheFirstSpeakerKeepsTheIndicatorUntilItIsDisabled) {
  // Drops the fixture's own target so that the indicator is free for the first speaker to claim.
  indicator->speakersIndicatorTarget = nullptr;
  auto speaker = [&](const char* name) -> VR_SubtitlesSpeaker& {
    engine::Node& node = world.CreateNode(name);
    // The node is switched off before the component is added, so the speaker can't claim the
    // indicator before its target is set. Activating the node later is the moment of the claim.
    node.SetActive(false);
    auto& s = node.AddComponent<VR_SubtitlesSpeaker>();
    s.indicatorsTarget = &world.CreateNode(std::string(name) + "Mouth");
    return s;
  };
  VR_SubtitlesSpeaker& driver = speaker("Driver");
  VR_SubtitlesSpeaker& passenger = speaker("Passenger");
  driver.node().SetActive(true);
  passenger.node().SetActive(true);
  EXPECT_EQ(indicator->speakersIndicatorTarget.Get(), driver.indicatorsTarget.Get());
  EXPECT_TRUE(indicator->isActive);
  // A speaker that doesn't hold the indicator must not clear it when it leaves.
  passenger.node().SetActive(false);
  EXPECT_EQ(indicator->speakersIndicatorTarget.Get(), driver.indicatorsTarget.Get());
  // The passenger is already off, so there is nobody left to point at and the image is hidden too.
  driver.node().SetActive(false);
  EXPECT_EQ(indicator->speakersIndicatorTarget.Get(), nullptr);
  EXPECT_FALSE(indicator->isActive);
  EXPECT_FALSE(indicator->GetComponent<engine::Image>()->enabled());
}

TEST(SpeechBubbleTest, FollowsOnlyPastTheLimitWithinItsBoundsAndTurnsWithTheCamera) {
  engine::testing::HeadlessWorld world{{.headlessStep = 0.1}};
  engine::Node& target = world.CreateNode("Mouth");
  engine::Node& head = world.CreateNode("Head");
  head.SetRotation(engine::QuaternionEuler(Vector3{0.0f, 90.0f, 0.0f}));
  auto& bubble = engine::testing::AddBeforeWaking<VR_SpeechBubble>(world.CreateNode("Bubble"), [&](VR_SpeechBubble& b) {
    b.targetTransform = &target;
    b.cameraTransform = &head;
    b.animCurve = engine::AnimationCurve::Linear(0.0f, 100.0f, 10.0f, 100.0f);  // all the way each frame
    b.minPositionX = -1.0f;
    b.maxPositionX = 1.0f;
    b.maxPositionY = 2.0f;
  });
  target.SetPosition(Vector3{0.15f, 0.0f, 0.0f});  // within the limit: stays
  world.Step();
  EXPECT_EQ(bubble.node().position(), Vector3{0.0f});
  // x is cut from 5 to 1, y stays at 1 because its limit is 2, and z stays at 0 because no z range
  // was set.
  target.SetPosition(Vector3{5.0f, 1.0f, 3.0f});  // past x's and z's bounds
  world.Step();
  EXPECT_EQ(bubble.node().localPosition(), (Vector3{1.0f, 1.0f, 0.0f}));
  // Turning takes several frames, unlike the move. Thirty steps of 0.1 s give it 3 s to come
  // within half a degree of the head's yaw.
  world.Step(30);
  EXPECT_NEAR(engine::EulerAngles(bubble.node().rotation()).y, 90.0f, 0.5f);
}

}  // namespace
}  // namespace Roadmoor
