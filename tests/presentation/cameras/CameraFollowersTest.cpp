/*
 * Tests three components that follow a camera or a rig: one copies camera properties, one moves a
 * node to a look-at point and back, and one starts or stops an effect by where the rig looks. They
 * read their references when they wake, so Make fills in the fields on an inactive node first.
 * Copies and moves are then advanced by stepping the world, while the view bands are also updated
 * by hand to get one result per call. The VR switch is global state that the fixture resets.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/testing/AddBeforeWaking.h"
#include "framework/updates/Hubs.h"
#include "interaction/RegisteredTransform.h"
#include "narrative/NarrativeSystemManager.h"
#include "presentation/cameras/CameraCopy.h"
#include "presentation/cameras/CameraLookAtObject.h"
#include "presentation/effects/Effect.h"
#include "presentation/effects/LivePostProcessingChanger.h"
#include "tests/presentation/cameras/CameraTestSupport.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Gives the abstract effect an empty Evaluate. The counting is done by the tests, which listen to
// the start and stop events.
class CountedEffect : public Effect {
 public:
  void Evaluate(float /*value*/) override {}
};

// The camera ride with the narrative hub's updater, on which moves step.
class CameraFollowersTest : public CameraRide {
 protected:
  CameraFollowersTest() { w.CreateWith<NarrativeSystemUpdater>("NarrativeUpdater"); }
  // The flag is static and would outlive the test. Resetting it in the destructor works even when
  // a test ends early.
  ~CameraFollowersTest() override { VR::OXR::enabled = false; }

  // Set up on an inactive node, then switched on, as a scene file would.
  template <class T, class Setup>
  T& Make(const std::string& name, Setup setup) {
    return engine::testing::AddBeforeWaking<T>(w.CreateNode(name), setup);
  }
};

TEST_F(CameraFollowersTest, ACopyTakesTheSwitchedPropertiesOnceAndFollowsTheEnabledStateEveryFrame) {
  auto& reference = w.CreateWith<engine::Camera>("Reference");
  reference.depth = 4.0f;
  reference.cullingMask = 0x30;
  reference.fieldOfView = 45.0f;
  reference.backgroundColor = {1, 0, 0, 1};
  reference.stereoSeparation = 0.05f;
  CameraCopy& copy = Make<CameraCopy>("Copy", [&](CameraCopy& c) {
    // The camera has to be on the node before the copy wakes; a copy that finds none switches
    // itself off.
    c.node().AddComponent<engine::Camera>();
    c.reference = &reference;
    c.copyCullingMask = false;
  });
  engine::Camera& own = *copy.myCamera;
  EXPECT_EQ(own.depth, 4.0f);
  EXPECT_EQ(own.cullingMask, -1) << "its switch is off";
  EXPECT_EQ(own.backgroundColor, reference.backgroundColor);
  EXPECT_EQ(own.stereoSeparation, 0.05f);

  // Both values change before the same step, which separates the two kinds of property: depth
  // keeps the 4 copied on enabling, the field of view follows to 30.
  reference.depth = 9.0f;
  reference.fieldOfView = 30.0f;
  reference.SetEnabled(false);
  w.Step();
  EXPECT_EQ(own.depth, 4.0f) << "copied once, when enabled";
  EXPECT_EQ(own.fieldOfView, 30.0f);
  EXPECT_FALSE(own.enabled()) << "in the same frame's check";
  reference.SetEnabled(true);
  w.Step();
  EXPECT_TRUE(own.enabled());
}

TEST_F(CameraFollowersTest, InVRACopyNeverTakesTheFieldOfViewAndWithoutAReferenceItSwitchesOff) {
  VR::OXR::enabled = true;
  auto& reference = w.CreateWith<engine::Camera>("Reference");
  reference.fieldOfView = 30.0f;
  CameraCopy& copy = Make<CameraCopy>("Copy", [&](CameraCopy& c) {
    c.node().AddComponent<engine::Camera>();
    c.reference = &reference;
  });
  w.Step(2);
  // The camera's own 60 is still there after waking and two frames, so neither the first copy nor
  // the one made every frame touched it.
  EXPECT_EQ(copy.myCamera->fieldOfView, 60.0f);

  CameraCopy& lost = Make<CameraCopy>("Lost", [](CameraCopy& c) { c.node().AddComponent<engine::Camera>(); });
  EXPECT_FALSE(lost.enabled());
  CameraCopy& bare = Make<CameraCopy>("Bare", [&](CameraCopy& c) { c.reference = &reference; });
  EXPECT_FALSE(bare.enabled());
}

TEST_F(CameraFollowersTest, InVRTheLookAtPrefersTheHeadsetPointAndCallsBackOnce) {
  VR::OXR::enabled = true;
  // Both points are registered, at different places, so the final position tells which one was
  // chosen.
  w.CreateWith<RegisteredTransform>("CameraLookAt").node().SetPosition({0, 0, 1});
  w.CreateWith<RegisteredTransform>("OXR_CameraLookAt").node().SetPosition({0, 2, 1});
  engine::Node& rest = w.CreateNode("Rest");
  CameraLookAtObject& look = Make<CameraLookAtObject>("Head", [&](CameraLookAtObject& l) {
    l.restingTransform = &rest;
    // A move of 0.1 seconds, short enough to be over within the 30 frames stepped below.
    l.secondsToMove = 0.1f;
  });
  w.Step();
  int calls = 0;
  look.MoveToLookAt(ObjectMover::Callback::Keyed(&calls, [&calls] { ++calls; }));
  EXPECT_EQ(look.lookAtTransform, "OXR_CameraLookAt") << "kept from then on";
  w.Step(30);
  EXPECT_EQ(look.node().position(), Vector3(0, 2, 1));
  EXPECT_EQ(calls, 1);
  // The stored callback is emptied after its call, so a later arrival cannot run it again.
  EXPECT_FALSE(look.onMovedToLookAtCallback);
}

TEST_F(CameraFollowersTest, TheLookAtHearsItsEventsOnlyWithBothNames) {
  w.CreateWith<RegisteredTransform>("CameraLookAt").node().SetPosition({0, 0, 3});
  engine::Node& rest = w.CreateNode("Rest");
  const auto make = [&](const std::string& name, const std::string& stop) {
    return &Make<CameraLookAtObject>(name, [&](CameraLookAtObject& l) {
      l.restingTransform = &rest;
      l.secondsToMove = 0.1f;
      l.lookAtEvent = "Look";
      l.stopEvent = stop;
    });
  };
  CameraLookAtObject* both = make("Both", "StopLook");
  // Its look event is named but its stop event is not. The component then listens to neither and
  // stays at the origin when "Look" is sent.
  CameraLookAtObject* one = make("One", "");
  w.Step();
  NarrativeSystemManager& hub = *GameManager::Instance()->narrativeSystemManager;
  hub.eventSystem.SendEvent("Look");
  w.Step(30);
  EXPECT_EQ(both->node().position(), Vector3(0, 0, 3));
  EXPECT_EQ(one->node().position(), Vector3(0, 0, 0));
  hub.eventSystem.SendEvent("StopLook");
  w.Step(30);
  // The stop event sends the node back to its resting transform.
  EXPECT_EQ(both->node().position(), rest.position());
}

TEST_F(CameraFollowersTest, TheViewBandsStartAndStopTheEffectByWhereTheRigLooks) {
  CountedEffect& dof = w.CreateWith<CountedEffect>("DoF");
  std::vector<std::string> calls;
  dof.onStartEffect.AddListener(engine::Delegate<void()>([&] { calls.push_back("start"); }));
  dof.onStopEffect.AddListener(engine::Delegate<void()>([&] { calls.push_back("stop"); }));
  engine::Node& rig = w.CreateNode("Rig");
  // Bottom: pitch 20 from yaw -50 to 50; top: pitch -20 rising to 0 at yaw 50. Points are (pitch, yaw).
  const auto make = [&](LivePostProcessingChanger::mode mode) {
    return &Make<LivePostProcessingChanger>("Bands", [&](LivePostProcessingChanger& b) {
      b.myRig = &rig;
      // The last two points share yaw 50, so their slope would divide by zero and is set to 0
      // instead. The top segment rises 20 degrees of pitch over 100 of yaw, which gives 0.2.
      b.bottomPointList = {{20, -50}, {20, 50}, {40, 50}};
      b.topPointList = {{-20, -50}, {0, 50}};
      b.myMode = mode;
    });
  };
  LivePostProcessingChanger* within = make(LivePostProcessingChanger::mode::activateWithin);
  LivePostProcessingChanger* outside = make(LivePostProcessingChanger::mode::activateOutside);
  EXPECT_EQ(within->bottomSlopes, (std::vector<float>{0.0f, 0.0f})) << "a segment of one yaw has slope 0";
  EXPECT_EQ(within->topSlopes, (std::vector<float>{0.2f}));
  w.Step();
  // At yaw 0 the top band lies at -20 + 0.2 × 50 = -10 and the bottom at 20, so pitch 10 is inside
  // and pitch 30 is not. Yaw 340 counts as -20, where the top is -14. Yaw 280 counts as -80: the
  // top is -16 and the bottom 0, which leaves pitch 5 outside.
  const struct {
    const char* name;
    float pitch, yaw;  // the rig's local angles, 0..360 as a rotation reads them
    bool inside;
  } cases[] = {
      {"straight ahead", 0, 0, true},
      {"looking down a little", 10, 0, true},
      {"below the bottom band", 30, 0, false},
      {"left, read from 340 degrees", 5, 340, true},
      // Below every segment start: segment 0 from (0, 0), so top = 0.2 × yaw and bottom = 0.
      {"far left", 5, 280, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rig.SetLocalRotation(engine::QuaternionEuler({c.pitch, c.yaw, 0}));
    // Cleared for each row because the effect is told on every update, not only on a change: the
    // first two rows are both inside and both expect a new "start".
    calls.clear();
    within->OnUpdate();
    outside->OnUpdate();
    // The expected order follows from the order of the two updates: the first entry comes from the
    // band that activates within, the second from its opposite.
    EXPECT_EQ(calls, c.inside ? (std::vector<std::string>{"start", "stop"}) : (std::vector<std::string>{"stop", "start"}));
  }
}

TEST_F(CameraFollowersTest, BandsOfTooFewOrBadPointsWarnOnceAndDoNothing) {
  CountedEffect& dof = w.CreateWith<CountedEffect>("DoF");
  int calls = 0;
  dof.onStartEffect.AddListener(engine::Delegate<void()>([&] { ++calls; }));
  dof.onStopEffect.AddListener(engine::Delegate<void()>([&] { ++calls; }));
  engine::Node& rig = w.CreateNode("Rig");
  auto& few = Make<LivePostProcessingChanger>("Few", [&](LivePostProcessingChanger& b) {
    b.myRig = &rig;
    // A single point forms no segment, so this band is refused with a warning.
    b.bottomPointList = {{20, 0}};
    b.topPointList = {{-20, -50}, {0, 50}};
  });
  EXPECT_EQ(w.log().Count(engine::LogLevel::Warning), 1);
  auto& bad = Make<LivePostProcessingChanger>("Bad", [&](LivePostProcessingChanger& b) {
    b.myRig = &rig;
    // There are enough points here, but an infinite pitch yields no usable slope; this is logged
    // as an error naming the node.
    b.bottomPointList = {{20, 0}, {std::numeric_limits<float>::infinity(), 10}};
    b.topPointList = {{-20, -50}, {0, 50}};
  });
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(w.log().Contains("band point of Bad"));
  // Updating by hand must reach neither event of the effect, since both components gave up on
  // their bands when they woke.
  few.OnUpdate();
  bad.OnUpdate();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Roadmoor::testing
