/*
 * Runs the narrative nodes for camera control, screen fades, shakes and effects against a headless
 * world and checks what they leave behind: muted interactions, a held camera, log lines and the
 * outputs fired. A test sets a node's ports, enters it, steps the world and compares the trace. A
 * trace entry is the output's name and a hop count one above the count the node was entered with,
 * so entering with 2 gives "Out@3". The game manager and the VR flag are global state shared by
 * the nodes and the checks.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/shake/CameraShaker.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "framework/updates/Hubs.h"
#include "interaction/RegisteredTransform.h"
#include "narrative_nodes/CameraEffectNarrativeNode.h"
#include "narrative_nodes/ChangeCameraNode.h"
#include "narrative_nodes/EffectControlNode.h"
#include "narrative_nodes/ForceCameraNarrativeNode.h"
#include "narrative_nodes/ScreenFaderNarrativeNode.h"
#include "narrative_nodes/ShakeCameraNarrativeNode.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "presentation/effects/Effect.h"
#include "tests/narrative_nodes/NodeTestSupport.h"
#include "ui/UIManager.h"
#include "ui/faders/FadeAlpha.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_LookDirectionFollower.h"

namespace Roadmoor::testing {
namespace {

using engine::graph::GraphNode;
using engine::graph::NodeStatus;
using Action = ForceCameraNarrativeNode::CameraAction;

// Evaluate does nothing, so the tests read an effect's state from its velocity alone: 1 once
// started, -1 once stopped and 0 before either.
class LevelEffect : public Effect {
 public:
  void Evaluate(float) override {}
};

// The ride root with a camera manager and a user interface, the narrative update hub, the
// player's look controller on "Look" below "Car" (the current controller), the anchors
// "Front" and, twice, "Twin", and the registered camera "Dash".
class CameraNodeTest : public NodeTest {
 public:
  CameraNodeTest() {
    engine::Node& root = GameManager::Instance()->node();
    cameras = &root.AddComponent<CameraManager>();
    ui = &root.AddComponent<UIManager>();
    GameManager::Instance()->cameraManager = cameras;
    GameManager::Instance()->uiManager = ui;
    engine::Node& look = world.CreateNode("Look", &world.CreateNode("Car"));
    controller = &look.AddComponent<PlayerCameraController>();
    world.CreateNode("Eye", &look).AddComponent<engine::Camera>();
    cameras->currentPlayerCameraController = controller;
    Anchor("Front", Vector3(0, 0, 5));
    // Both anchors share a key but lie on opposite sides, so the sign of the camera's x tells
    // which one was taken.
    Anchor("Twin", Vector3(4, 0, 0));
    Anchor("Twin", Vector3(-4, 0, 0));
    engine::Node& dash = world.CreateNode("Dash");
    dash.AddComponent<engine::Camera>();
    camera = &dash.AddComponent<RegisteredCamera>();
    // One frame lets the new components start up; clearing the log afterwards keeps setup messages
    // out of the error counts.
    world.Step();
    world.log().Clear();
  }
  // These are statics that outlive a test, so they are reset here, which also runs when an ASSERT
  // leaves the test early.
  ~CameraNodeTest() override {
    VR::OXR::enabled = false;
    VR::OXR_Rig::staticRig = nullptr;
  }

  void Anchor(const std::string& key, Vector3 at) {
    world.CreateNode(key).AddComponent<RegisteredTransform>().node().SetPosition(at);
  }
  // T comes from the argument and selects the port's value type, so callers write
  // std::string("Front") or 0.25f; a bare literal would ask for a const char* or double port.
  template <class T>
  static void Set(GraphNode& node, const std::string& port, T value) {
    node.GetValueIn<T>(port)->SetValue(std::move(value));
  }
  static void Call(GraphNode& node, const std::string& input, std::uint32_t hops = 0) {
    node.GetFlowIn(input)->Call(engine::graph::FlowSignal{hops});
  }
  [[nodiscard]] bool Muted() const { return !GameManager::Instance()->globalIsInteractablesEnabled(); }

  NarrativeSystemUpdater& updater = world.CreateWith<NarrativeSystemUpdater>("NarrativeSystemUpdater");
  CameraManager* cameras = nullptr;
  UIManager* ui = nullptr;
  PlayerCameraController* controller = nullptr;
  RegisteredCamera* camera = nullptr;
};

TEST_F(CameraNodeTest, ForceCameraMutesHoldsAndReleasesByActionHoldAndTheUnmuteSetting) {
  struct Case {
    Action action;
    bool hold;
    bool doNotUnmute;
    const char* key;
    bool mutedAfter;
    bool heldAfter;
    bool out;
  };
  // Without a hold, startMovement ends unmuted and released, while startRotation ends unmuted but
  // keeps the camera held. A hold keeps both the mute and the camera, except for
  // returnControlToPlayer, which releases both regardless. The keep-muted setting changes the mute
  // alone. The last row finds no anchor: the node logs an error, fires nothing and stays Running
  // with the mute still on.
  const Case cases[] = {
      {Action::returnControlToPlayer, true, false, "", false, false, true},
      {Action::returnControlToPlayer, false, true, "", true, false, true},
      {Action::startMovement, true, false, "Front", true, true, true},
      {Action::startMovement, false, false, "Front", false, false, true},
      {Action::startMovement, false, true, "Front", true, false, true},
      {Action::startRotation, false, false, "Front", false, true, true},
      {Action::startRotation, true, false, "Front", true, true, true},
      {Action::returnToOriginalPosition, false, false, "", false, false, true},
      {Action::returnToOriginalPosition, true, false, "", true, true, true},
      {Action::startRotation, false, false, "Nowhere", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("action {} hold {} keep muted {} key '{}'", static_cast<int>(c.action), c.hold,
                             c.doNotUnmute, c.key));
    trace.clear();
    world.log().Clear();
    GameManager::Instance()->MuteInteractionsFromGraph();  // a mute from earlier in the graph
    // The controller is shared by the rows, so a hold left by the previous one is dropped here.
    controller->SetPlayerControl(true);
    auto& node = Add<ForceCameraNarrativeNode>();
    Probe(node, "Out");
    Set(node, "CameraAction", c.action);
    Set(node, "Stop Camera Movement till cancelled ", c.hold);
    Set(node, "Do not unmute interactions after returning control.", c.doNotUnmute);
    Set(node, "Transform Key", std::string(c.key));
    Set(node, "Movement Time", 0.25f);
    Enter(node, 2);
    world.StepSeconds(1);
    EXPECT_EQ(trace, c.out ? Trace{"Out@3"} : Trace{});
    EXPECT_EQ(node.Status(), c.out ? NodeStatus::Resting : NodeStatus::Running);
    EXPECT_EQ(Muted(), c.mutedAfter);
    EXPECT_EQ(controller->OnHold(), c.heldAfter);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), c.out ? 0 : 1);
    // Lifts a mute that the row was meant to keep, so that it does not carry into the next row.
    GameManager::Instance()->UnmuteInteractionsFromGraph();
  }
  // The log is cleared at the start of each row, so this holds only while the "Nowhere" row comes
  // last.
  EXPECT_TRUE(
      world.log().Contains("Registered transform Nowhere not found! Cannot force camera to this object"));
}

TEST_F(CameraNodeTest, ForceCameraTakesTheFirstOfTwoAnchorsAndGoesOnWithoutAController) {
  auto& node = Add<ForceCameraNarrativeNode>();
  Probe(node, "Out");
  Set(node, "CameraAction", Action::startMovement);
  Set(node, "Transform Key", std::string("Twin"));
  Enter(node);
  world.StepSeconds(0.5);
  EXPECT_TRUE(world.log().Contains("Multiple transforms Twin found! May cause problems by force camera"));
  EXPECT_NEAR(controller->node().position().x, 4.0f, 1e-4f);
  EXPECT_EQ(trace, Trace{"Out@1"});

  trace.clear();
  world.log().Clear();
  // With no controller there is nothing to move: the node logs that, fires within the call, with
  // no step in between, and leaves interactions unmuted.
  cameras->currentPlayerCameraController = nullptr;
  Set(node, "Transform Key", std::string("Front"));
  Enter(node);
  EXPECT_EQ(trace, Trace{"Out@1"});
  EXPECT_TRUE(world.log().Contains("No PlayerCameraController currently set."));
  EXPECT_FALSE(Muted());
}

TEST_F(CameraNodeTest, ForceCameraInVrPointsTheArrowAtTheAnchorUntilThePlayerLooks) {
  VR::OXR::enabled = true;
  auto& follower = world.CreateWith<VR_LookDirectionFollower>("Follower");
  auto& node = Add<ForceCameraNarrativeNode>();
  Probe(node, "Out");
  Set(node, "CameraAction", Action::startRotation);
  Set(node, "Transform Key", std::string("Front"));
  Set(node, "Use Visual Hint System if in VR", true);
  // The hop count is kept through the wait: entered with 4, the node fires "Out@5" when the player
  // looks, three frames later here.
  Enter(node, 4);
  world.Step(3);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(follower.Target(), &GameManager::FindAsset<RegisteredTransform>("Front")->node());
  EXPECT_TRUE(follower.isLookAtEvent);
  EXPECT_EQ(follower.topLeftRange, 0.7f);
  EXPECT_EQ(follower.bottomRightRange, 0.3f);
  EXPECT_FALSE(Muted());  // no camera is forced in VR
  follower.onPlayerLookAt.Invoke();
  follower.onPlayerLookAt.Invoke();
  EXPECT_EQ(trace, Trace{"Out@5"});
  EXPECT_EQ(follower.topLeftRange, 0.6f);
  EXPECT_EQ(follower.bottomRightRange, 0.4f);
  EXPECT_FALSE(follower.isActive);
  EXPECT_FALSE(controller->OnHold());

  struct Case {
    const char* key;
    bool hint;
    int errors;
  };
  // Both cases go on within the call. An unknown anchor costs an error but does not stop the flow,
  // unlike outside VR, where the node stays Running.
  for (const Case& c : {Case{"Nowhere", true, 1}, Case{"Front", false, 0}}) {
    SCOPED_TRACE(c.key);
    trace.clear();
    world.log().Clear();
    Set(node, "Transform Key", std::string(c.key));
    Set(node, "Use Visual Hint System if in VR", c.hint);
    Enter(node);
    EXPECT_EQ(trace, Trace{"Out@1"});
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), c.errors);
    EXPECT_FALSE(follower.isActive);
  }
}

TEST_F(CameraNodeTest, FadeScreenWaitsForTheNarrativeHubsFramesAndNotWhilePaused) {
  engine::Node& fadeNode = world.CreateNode("Fade");
  fadeNode.AddComponent<engine::CanvasGroup>();
  auto& image = fadeNode.AddComponent<engine::Image>();
  auto& fade = fadeNode.AddComponent<Tarnwick::UI::FadeAlpha>();
  fade.animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  ui->fadeAlphaScript = &fade;
  ui->Init();

  auto& node = Add<ScreenFaderNarrativeNode>();
  Probe(node, "Out");
  const engine::Color red(1, 0, 0, 1);
  Set(node, "Fade Color", red);
  Set(node, "Wait for Completion", true);
  Enter(node, 1);
  EXPECT_EQ(image.color, red);
  EXPECT_TRUE(trace.empty());  // not within "In", even for a time of 0
  EXPECT_EQ(node.Status(), NodeStatus::Running);
  // The wait is counted by the narrative hub, so a paused hub holds it back: three world frames
  // give nothing, and one frame after resuming is enough.
  updater.OnPause();
  world.Step(3);
  EXPECT_TRUE(trace.empty());
  updater.OnResume();
  world.Step();
  EXPECT_EQ(trace, Trace{"Out@2"});
  Enter(node, 1);
  Enter(node, 1);  // subscribed once
  world.Step(3);
  EXPECT_EQ(trace, (Trace{"Out@2", "Out@2"}));

  trace.clear();
  Set(node, "Fade Time in seconds", 1.0f);
  Enter(node);
  // The two steps bracket the one-second fade: 0.9 seconds is too short, 1.1 is past it.
  world.StepSeconds(0.9);
  EXPECT_TRUE(trace.empty());
  world.StepSeconds(0.2);
  EXPECT_EQ(trace, Trace{"Out@1"});

  trace.clear();
  Set(node, "Wait for Completion", false);
  Enter(node);
  EXPECT_EQ(trace, Trace{"Out@1"});

  VR::OXR::enabled = true;
  auto& rig = world.CreateWith<VR::OXR_Rig>("Rig");
  auto& box = world.CreateWith<VR::OXRBlackBackgroundBox>("Box");
  box.HideResetingLock(0.0f);
  rig.blackBackgroundBox = &box;
  VR::OXR_Rig::staticRig = &rig;
  Set(node, "Use Black Background Box", true);
  Enter(node);
  // The box counts locks: the fade to a colour adds one and the fade to clear takes it away, so
  // the count returns to 0.
  EXPECT_EQ(box.LockCounter(), 1);
  EXPECT_EQ(box.color, red);
  Set(node, "Fade to clear", true);
  Enter(node);
  EXPECT_EQ(box.LockCounter(), 0);
}

TEST_F(CameraNodeTest, CameraShakeStartsOneShotOrSustainedShakesOrClearsThem) {
  auto& node = Add<ShakeCameraNarrativeNode>();
  Probe(node, "Out");
  Set(node, "registeredCamera", std::string("Dash"));
  Set(node, "magnitude", 2.0f);
  Set(node, "roughness", 4.0f);
  Set(node, "fadeInTime", 0.5f);
  Set(node, "fadeOutTime", 0.5f);
  Set(node, "positionOffset", Vector3(1, 0, 0));
  Set(node, "rotationOffset", Vector3(0, 0, 3));
  Set(node, "shakeOnce", true);
  Set(node, "enable/Disable", true);
  Call(node, "Set");
  EXPECT_EQ(trace, Trace{"Out@1"});
  auto* shaker = camera->node().GetComponent<engine::CameraShaker>();
  ASSERT_NE(shaker, nullptr);
  ASSERT_EQ(shaker->ShakeInstances().size(), 1u);
  // Refers into an instance listed by the shaker, so it must not be read once the shake has ended
  // and left the list.
  const engine::CameraShakeInstance& once = *shaker->ShakeInstances()[0];
  EXPECT_TRUE(once.DeleteOnInactive);  // a one-shot shake, though "enable/Disable" is set too
  EXPECT_EQ(once.PositionInfluence, Vector3(1, 0, 0));
  EXPECT_EQ(once.RotationInfluence, Vector3(0, 0, 3));
  world.StepSeconds(0.5);
  // The position influence is (1, 0, 0), so the shake shows on x while y stays exactly 0.
  EXPECT_NE(camera->node().localPosition().x, 0.0f);
  EXPECT_EQ(camera->node().localPosition().y, 0.0f);
  // Fade-in and fade-out are 0.5 seconds each; at 1.2 seconds in all the shake is over, drops out
  // of the list and leaves the camera at its origin.
  world.StepSeconds(0.7);
  EXPECT_TRUE(shaker->ShakeInstances().empty());
  EXPECT_EQ(camera->node().localPosition(), Vector3(0));

  Set(node, "shakeOnce", false);
  Call(node, "Set");
  Call(node, "Set");
  ASSERT_EQ(shaker->ShakeInstances().size(), 2u);
  EXPECT_FALSE(shaker->ShakeInstances()[0]->DeleteOnInactive);
  world.StepSeconds(3);
  EXPECT_EQ(shaker->ShakeInstances().size(), 2u);  // sustained
  // Disabling empties the list at once, without waiting for fadeOutTime, and clears both shakes;
  // the camera is back at its origin after one more frame.
  Set(node, "enable/Disable", false);
  Call(node, "Set");
  EXPECT_TRUE(shaker->ShakeInstances().empty());
  world.Step();
  EXPECT_EQ(camera->node().localPosition(), Vector3(0));

  trace.clear();
  world.log().Clear();
  Set(node, "registeredCamera", std::string("Ghost"));
  Call(node, "Set");
  EXPECT_EQ(trace, Trace{"Out@1"});
  EXPECT_TRUE(world.log().Contains("No Camera found with name 'Ghost'"));

  trace.clear();
  world.log().Clear();
  Set(node, "registeredCamera", std::string("Dash"));
  Set(node, "shakeOnce", true);
  // A value that is not finite is refused before any shake is made, with the node's ID and the
  // port named in the log, yet the flow goes on.
  Set(node, "roughness", std::numeric_limits<float>::infinity());
  Call(node, "Set");
  EXPECT_EQ(trace, Trace{"Out@1"});
  EXPECT_TRUE(world.log().Contains(fmt::format("Node {} (", node.ID())));
  EXPECT_TRUE(world.log().Contains("\"roughness\" is not a finite number"));
  EXPECT_TRUE(shaker->ShakeInstances().empty());

  VR::OXR::enabled = true;
  Set(node, "roughness", 1.0f);
  Call(node, "Set");
  EXPECT_TRUE(shaker->ShakeInstances().empty());
}

TEST_F(CameraNodeTest, EffectNodesStartAndStopEffectsByNameAndChangeCameraSwitchesTheMainCamera) {
  auto effect = [this](const std::string& name) -> LevelEffect& {
    return world.CreateWith<LevelEffect>(name);
  };
  LevelEffect& drunk = effect("Drunk");
  LevelEffect& glow = effect("Glow");
  // An effect really called "None" shows that this enum value is looked up by name like the others
  // instead of meaning no action.
  LevelEffect& none = effect("None");
  using E = CameraEffectNarrativeNode::Effect;
  auto& node = Add<CameraEffectNarrativeNode>();
  Probe(node, "Out");
  struct Case {
    bool activate;
    E effect;
    const char* custom;
    std::vector<int> velocities;  // Drunk, Glow, None
  };
  // The rows build on each other, as the effects are not reset. The first starts Drunk and ignores
  // the custom name; the third uses that name and starts Glow beside it; the fourth turns Drunk to
  // -1 and leaves Glow at 1. The value cast from 9 changes nothing, but "Out" still fires.
  const Case cases[] = {
      {true, E::Drunk, "Glow", {1, 0, 0}},
      {true, E::UseCustomName, "", {1, 0, 0}},
      {true, E::UseCustomName, "Glow", {1, 1, 0}},
      {false, E::Drunk, "", {-1, 1, 0}},
      {true, E::None, "", {-1, 1, 1}},
      {true, static_cast<E>(9), "Glow", {-1, 1, 1}},
  };
  for (const Case& c : cases) {
    trace.clear();
    Set(node, "Activate", c.activate);
    Set(node, "Effect", c.effect);
    Set(node, "Custom Name", std::string(c.custom));
    Enter(node);
    EXPECT_EQ(trace, Trace{"Out@1"});
    EXPECT_EQ((std::vector<int>{drunk.velocity, glow.velocity, none.velocity}), c.velocities)
        << static_cast<int>(c.effect);
  }
  EXPECT_FALSE(node.IsUpdating());

  auto& control = Add<EffectControlNode>();
  Set(control, "Effect Name", std::string("Glow"));
  Set(control, "Control Message", EffectControlNode::EffectControlValue::StopEffect);
  Enter(control);
  EXPECT_EQ(glow.velocity, -1);
  Set(control, "Control Message", EffectControlNode::EffectControlValue::StartEffect);
  Enter(control);
  EXPECT_EQ(glow.velocity, 1);

  auto& change = Add<ChangeCameraNode>();
  Probe(change, "out");
  trace.clear();
  // Entered before "Camera" is set: the flow leaves through "out" all the same, and the second
  // call then makes Dash the main camera.
  Enter(change);
  Set(change, "Camera", std::string("Dash"));
  Enter(change);
  EXPECT_EQ(trace, (Trace{"out@1", "out@1"}));
  EXPECT_EQ(cameras->RegisteredMainCamera(), camera);
}

}  // namespace
}  // namespace Roadmoor::testing
