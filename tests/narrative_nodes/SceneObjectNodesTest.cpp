/*
 * Checks the nodes that act on scene objects: which ports they declare, what they do to the
 * object, and which flows they send on. Objects are spawned under a name and given a Registered
 * component; a node is then handed that name as a key through a value input, so a name without
 * such a component plays the missing object. Flows land in the shared trace through probes, and
 * the tests step the world to let tweens and animations advance. Fixtures build on one another,
 * adding a box and a goal for tweens and a door for animations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/updates/Hubs.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredAnimateable.h"
#include "interaction/RegisteredParticleEmitter.h"
#include "interaction/RegisteredTweenable.h"
#include "narrative_nodes/ChangeEnvironmentNode.h"
#include "narrative_nodes/CharacterAnimationNarrativeNode.h"
#include "narrative_nodes/ControlAnimationNarrativeNode.h"
#include "narrative_nodes/ControlAudioNarrativeNode.h"
#include "narrative_nodes/ControlParticleEmitterNarrativeNode.h"
#include "narrative_nodes/CutsceneNarrativeNode.h"
#include "narrative_nodes/SetActiveNarrativeNode.h"
#include "narrative_nodes/TweenNarrativeNode.h"
#include "tests/narrative_nodes/NodeTestSupport.h"

namespace Roadmoor::testing {
namespace {

using engine::Vector3;
using engine::graph::NodeStatus;

class SceneObjectNodeTest : public NodeTest {
 public:
  engine::Node& Spawn(const std::string& name, Vector3 at = Vector3(0.0f)) {
    engine::Node& node = world.CreateNode(name);
    node.SetPosition(at);
    return node;
  }
  template <class T>
  T& Registered(engine::Node& node) {
    return AddBeforeWaking<T>(node, [](T&) {});
  }
  NarrativeSystemUpdater& updater = world.CreateWith<NarrativeSystemUpdater>("NarrativeSystemUpdater");
};

// Each kind of port as "name=id" in declaration order: value inputs, value outputs, flow
// outputs, flow inputs.
std::vector<std::string> PortsOf(const engine::graph::GraphNode& node) {
  // The prefix keeps the kinds apart where names repeat: the cutscene's value output gives "v>
  // Progress=Progress", its flow output "> Out=Out".
  std::vector<std::string> ports;
  auto add = [&](const char* kind, const engine::graph::Port& p) {
    ports.push_back(std::string(kind) + p.Name() + "=" + p.ID());
  };
  for (const auto& p : node.ValueInputs()) add("v ", *p);
  for (const auto& p : node.ValueOutputs()) add("v> ", *p);
  for (const auto& p : node.FlowOutputs()) add("> ", *p);
  for (const auto& p : node.FlowInputs()) add("< ", *p);
  return ports;
}

TEST_F(SceneObjectNodeTest, EachNodeDeclaresThePortsItsSettingsAskFor) {
  // Settings have to be made in the setup passed to Add, which runs before the graph receives the
  // node, because the declared ports depend on them.
  auto& animation = Add<ControlAnimationNarrativeNode>([](ControlAnimationNarrativeNode& n) {
    n.playNamedState = n.changeAnimatorSpeed = n.setBoolParameter = n.setFloatParameter = n.setIntParameter =
        n.setTriggerParameter = true;
  });
  auto& character = Add<CharacterAnimationNarrativeNode>([](CharacterAnimationNarrativeNode& n) {
    n.activateIdleAnimations = n.deactivateIdleAnimations = true;
  });
  // Only two of the four channels are on, so the expected row must hold no scale or rotation
  // ports.
  auto& tween = Add<TweenNarrativeNode>([](TweenNarrativeNode& n) { n.tweenPosition = n.tweenAlpha = true; });
  auto& audio = Add<ControlAudioNarrativeNode>();
  struct Row {
    const char* type;
    engine::graph::GraphNode* node;
    std::vector<std::string> ports;
  };
  // Rows are compared as whole lists, so a port that is added, renamed or moved breaks its row.
  // The graph owns the nodes; the rows merely point at them.
  const Row rows[] = {
      {"environment", &Add<ChangeEnvironmentNode>(), {"v Environment=Environment", "> Out=out", "< In=In"}},
      {"set active",
       &Add<SetActiveNarrativeNode>(),
       {"v SceneNodes=SceneNodes", "v setValue=setValue", "> Out=Out", "< Set=Set", "< Toggle=Toggle"}},
      {"particles",
       &Add<ControlParticleEmitterNarrativeNode>(),
       {"v ParticleSystem=ParticleSystem", "> Out=Out", "< Start=Start", "< Stop=Stop", "< Toggle=Toggle"}},
      {"animation, every setting",
       &animation,
       {"v SceneNode=SceneNode", "v State to play=State to play", "v Target Anim speed=Target Anim speed",
        "v Bool Parameter=Bool Parameter", "v Target value (bool)=Target value (bool)",
        "v Float Parameter=Float Parameter", "v Target value (float)=Target value (float)",
        "v Int Parameter=Int Parameter", "v Target value (int)=Target value (int)",
        "v TriggerParameter=TriggerParameter", "> Out=Out", "> State Finish=State Finish", "< In=In"}},
      {"animation, no setting",
       &Add<ControlAnimationNarrativeNode>(),
       {"v SceneNode=SceneNode", "> Out=Out", "< In=In"}},
      {"character",
       &character,
       {"v Character=Character", "v Body Animation Clip=Body Animation Clip",
        "v Face Animation Clip=Face Animation Clip", "v Animations to Activate=Animations to Activate",
        "v Animations to Deactivate=Animations to Deactivate", "> Out=Out", "< In=In"}},
      {"tween, position and alpha",
       &tween,
       {"v SceneNode=SceneNode", "v Duration=Duration", "v Key: Target Pos=Key: Target Pos",
        "v Position Curve=Position Curve", "v Target Alpha=Target Alpha", "v Alpha Curve=Alpha Curve",
        "> Start=Start", "> Update=Update", "> Finish=Finish", "< In=In"}},
      {"cutscene",
       &Add<CutsceneNarrativeNode>(),
       {"v Streaming File=Streaming File", "v Audio event=Audio event", "v Sequence asset=Sequence asset",
        "v Show Video After Out=Show Video After Out",
        "v Restrict Performance Cleanup=Restrict Performance Cleanup", "v> Progress=Progress", "> Out=Out",
        "< In=In", "< Stop=Stop"}},
      {"audio",
       &audio,
       {"v Emitter Name=Emitter Name", "v Event Mode=Event Mode", "v Event Name=Event Name",
        "v Parameter Mode=Parameter Mode", "v Parameters=Parameters", "> Out=Out", "< In=In"}},
  };
  for (const Row& r : rows) EXPECT_EQ(PortsOf(*r.node), r.ports) << r.type;
  // No value has been set on this port, so what counts here is the default from the declaration.
  EXPECT_EQ(audio.GetValueIn<SoundService::EventMode>("Event Mode")->DefaultValue(),
            SoundService::EventMode::Play);
}

// --- tween ---

class TweenTest : public SceneObjectNodeTest {
 public:
  // The box starts at the origin, opaque and unrotated; the goal stands at x = 10, turned 90
  // degrees about y. Both are registered because the tween finds its target position and rotation
  // by key, just as it finds the object it moves.
  TweenTest() {
    auto& renderer = box.AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->color = {1.0f, 1.0f, 1.0f, 1.0f};
    renderer.sharedMaterials = {material};
    Registered<RegisteredTweenable>(box);
    Registered<RegisteredTweenable>(goal);
    goal.SetRotation(engine::QuaternionEuler(Vector3(0.0f, 90.0f, 0.0f)));
  }
  // Every channel on; each curve goes from 0 to `end` over one unit of time.
  TweenNarrativeNode& Tween(const std::string& object, float duration, float end = 1.0f) {
    // The per-channel ports filled in below exist only because all four flags are set here.
    auto& node = Add<TweenNarrativeNode>([](TweenNarrativeNode& n) {
      n.tweenPosition = n.tweenScale = n.tweenRotation = n.tweenAlpha = true;
    });
    // A straight line through the origin: with an end of 2 the curve is at 0.5 after a quarter of
    // its time and reaches 1 halfway.
    const auto curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, end);
    node.GetValueIn<std::string>("SceneNode")->SetValue(object);
    node.GetValueIn<float>("Duration")->SetValue(duration);
    node.GetValueIn<std::string>("Key: Target Pos")->SetValue("Goal");
    node.GetValueIn<std::string>("Key: Target Rot")->SetValue("Goal");
    node.GetValueIn<float>("Scale factor")->SetValue(3.0f);
    node.GetValueIn<float>("Target Alpha")->SetValue(0.0f);
    for (const char* port : {"Position Curve", "Scale Curve", "Rotation Curve", "Alpha Curve"})
      node.GetValueIn<engine::AnimationCurve>(port)->SetValue(curve);
    for (const char* port : {"Start", "Update", "Finish"}) Probe(node, port);
    return node;
  }
  // Reads through the renderer's material(), not through the shared material assigned in the
  // constructor.
  float Alpha() { return box.GetComponent<engine::MeshRenderer>()->material()->color.a; }

  engine::Node& box = Spawn("Box");
  engine::Node& goal = Spawn("Goal", Vector3(10.0f, 0.0f, 0.0f));
};

// "Start" fires within the call to "In"; the first frame brings one "Update" with the targets
// reached, and the second brings another "Update" followed by "Finish". The last step shows that a
// finished tween stays silent.
TEST_F(TweenTest, AZeroDurationTakesEveryChannelToItsEndInTheFirstFrameAndFinishesInTheNext) {
  auto& node = Tween("Box", 0.0f);
  Enter(node);
  EXPECT_EQ(trace, Trace{"Start@1"});
  world.Step();
  EXPECT_EQ(trace, (Trace{"Start@1", "Update@1"}));
  EXPECT_EQ(box.position(), goal.position());
  // Two equal unit quaternions have a dot product of 1, which allows a rounding tolerance that the
  // exact comparisons of the other channels do without.
  EXPECT_NEAR(glm::dot(box.rotation(), goal.rotation()), 1.0f, 1e-5f);
  EXPECT_EQ(box.localScale(), Vector3(3.0f));
  EXPECT_EQ(Alpha(), 0.0f);
  world.Step();
  EXPECT_EQ(trace, (Trace{"Start@1", "Update@1", "Update@1", "Finish@1"}));
  EXPECT_EQ(node.Status(), NodeStatus::Resting);
  world.Step();
  EXPECT_EQ(trace.size(), 4u);
}

TEST_F(TweenTest, ChannelsFollowTheirCurvesClampedAndEndAtTheDuration) {
  // The curves overshoot to 2: the channels stop at their targets.
  auto& node = Tween("Box", 1.0f, 2.0f);
  Enter(node);
  // The curve gives 2 * 0.25 = 0.5, so x is half of 10, the scale is 1 + 0.5 * (3 - 1) = 2 and
  // alpha is 1 - 0.5 = 0.5. The tolerances leave room for frame timing: x moves 20 units a second,
  // so 0.3 is 0.015 seconds.
  world.StepSeconds(0.25);
  EXPECT_NEAR(box.position().x, 5.0f, 0.3f);
  EXPECT_NEAR(box.localScale().x, 2.0f, 0.1f);
  EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
  // At 0.75 seconds the curve stands at 1.5; unclamped, x would be 15. Reaching the target does
  // not end the tween, which runs on until its duration is over.
  world.StepSeconds(0.5);
  EXPECT_EQ(box.position().x, 10.0f);
  EXPECT_EQ(node.Status(), NodeStatus::Running);
  // The total is now 1.05 seconds, just past the duration of 1.
  world.StepSeconds(0.3);
  EXPECT_EQ(node.Status(), NodeStatus::Resting);
  EXPECT_EQ(trace.back(), "Finish@1");
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "Finish@1"), 1);
}

// The missing object is logged as soon as the flow enters. The duration of 2 is then ignored:
// "Update" and "Finish" come in the same frame, one frame sooner than for a registered object with
// a zero duration.
TEST_F(TweenTest, AnUnregisteredObjectLogsAndFinishesInTheFirstFrame) {
  auto& node = Tween("Ghost", 2.0f);
  Enter(node);
  EXPECT_TRUE(world.log().Contains(
      "A Tweenable Ghost was not registered. Has the SceneNode Ghost a 'Tweenable' component attached?"));
  world.Step();
  EXPECT_EQ(trace, (Trace{"Start@1", "Update@1", "Finish@1"}));
  EXPECT_EQ(box.position(), Vector3(0.0f));
  EXPECT_EQ(node.Status(), NodeStatus::Resting);
}

// --- set active ---

TEST_F(SceneObjectNodeTest, SetActiveSetsEveryKeyAndToggleSwapsOppositeStates) {
  engine::Node& lamp = Spawn("Lamp");
  engine::Node& fan = Spawn("Fan");
  Registered<RegisteredActivateable>(lamp);
  Registered<RegisteredActivateable>(fan);
  auto& node = Add<SetActiveNarrativeNode>();
  // The last key has no object behind it; it must not keep the other two from being switched. The
  // setValue input is left alone, and its default switches objects off.
  node.GetValueIn<std::vector<std::string>>("SceneNodes")->SetValue({"Lamp", "Fan", "Nothing"});
  Probe(node, "Out");
  node.GetFlowIn("Set")->Call(engine::graph::FlowSignal{});
  EXPECT_FALSE(lamp.activeSelf());
  EXPECT_FALSE(fan.activeSelf());
  EXPECT_TRUE(world.log().Contains("No Activateable found for key 'Nothing'"));

  world.log().Clear();
  lamp.SetActive(true);
  // SetActive on the node goes past the registered component, so its currentState is set by hand
  // to match. Lamp is now on and Fan off, the opposite states that Toggle has to swap.
  SceneObjectRegistry::FindAsset<RegisteredActivateable>("Lamp")->currentState = true;
  node.GetFlowIn("Toggle")->Call(engine::graph::FlowSignal{});
  EXPECT_FALSE(lamp.activeSelf());
  EXPECT_TRUE(fan.activeSelf());
  // The unknown key is still in the list, yet Toggle logs no error for it.
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
  // One "Out" for "Set" and one for "Toggle", however many keys the list holds.
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(SceneObjectNodeTest, ParticlesStartStopAndToggleTheirEmitterAndAMissingOneGoesOn) {
  engine::Node& smoke = Spawn("Smoke");
  auto& system = smoke.AddComponent<engine::ParticleSystem>();
  Registered<RegisteredParticleEmitter>(smoke);
  auto& node = Add<ControlParticleEmitterNarrativeNode>();
  Probe(node, "Out");
  auto run = [&](const char* input) { node.GetFlowIn(input)->Call(engine::graph::FlowSignal{}); };
  node.GetValueIn<std::string>("ParticleSystem")->SetValue("Smoke");
  struct Step {
    const char* input;
    bool emitting;
  };
  // The steps build on each other: each "Toggle" flips what the step before left, so the order is
  // part of the test.
  for (const Step& step : {Step{"Start", true}, Step{"Toggle", false}, Step{"Toggle", true}, Step{"Stop", false}}) {
    run(step.input);
    EXPECT_EQ(system.isEmitting(), step.emitting) << step.input;
  }
  // Nothing is registered under this name. The flow still goes on as the fifth "Out", after the
  // four steps above, and no error is logged.
  node.GetValueIn<std::string>("ParticleSystem")->SetValue("Steam");
  run("Start");
  EXPECT_EQ(trace.size(), 5u);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(SceneObjectNodeTest, ChangeEnvironmentAsksTheRideForANamedOneOnly) {
  auto& node = Add<ChangeEnvironmentNode>();
  // Ports are looked up by ID, and this output has the ID "out" although its name is "Out".
  Probe(node, "out");
  // The environment name is still unset here, so the ride is not asked and nothing is logged as an
  // error; the flow goes on all the same.
  Enter(node);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
  node.GetValueIn<std::string>("Environment")->SetValue("Dusk");
  Enter(node);
  // The message shows that the request reached the ride, which has no environment of that name.
  EXPECT_TRUE(world.log().Contains("Trying to change Environment to 'Dusk' but it is <null>!"));
  EXPECT_EQ(trace, (Trace{"out@1", "out@1"}));
}

// --- control animation ---

class ControlAnimationTest : public SceneObjectNodeTest {
 public:
  ControlAnimationTest() {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerLayer base;
    base.states = {{"Closed", 1.0f, false, 1.0f, {}}, {"Swing", 0.5f, false, 1.0f, {}}};
    controller->layers = {base};
    // The door is inactive while it is put together, so the animator already has its controller
    // and the registering component its animator by the time the door becomes active.
    door.SetActive(false);
    door.AddComponent<engine::Animator>().SetRuntimeAnimatorController(controller);
    door.AddComponent<RegisteredAnimateable>();
    door.SetActive(true);
  }
  ControlAnimationNarrativeNode& Node(bool playNamedState) {
    auto& node = Add<ControlAnimationNarrativeNode>(
        [playNamedState](ControlAnimationNarrativeNode& n) { n.playNamedState = playNamedState; });
    node.GetValueIn<std::string>("SceneNode")->SetValue("Door");
    // Both ports exist only when the setting is on. Without this guard, Probe would dereference an
    // output that was never declared.
    if (playNamedState) {
      node.GetValueIn<std::string>("State to play")->SetValue("Swing");
      Probe(node, "State Finish");
    }
    Probe(node, "Out");
    return node;
  }
  engine::Node& door = Spawn("Door");
};

// "Out" fires within the call to "In", while "State Finish" waits for the animation. The second
// run shows that the node can be entered again after resting and watches for the end anew.
TEST_F(ControlAnimationTest, StateFinishFiresOnceWhenTheStatePassesItsEndOnEveryRun) {
  auto& node = Node(true);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    trace.clear();
    Enter(node);
    EXPECT_EQ(trace, Trace{"Out@1"});
    // Swing is set up with 0.5, so it is still playing after 0.4 seconds and past its end after
    // 0.4 + 0.3 = 0.7.
    world.StepSeconds(0.4);
    EXPECT_EQ(trace, Trace{"Out@1"});
    world.StepSeconds(0.3);
    EXPECT_EQ(trace, (Trace{"Out@1", "State Finish@1"}));
    EXPECT_EQ(node.Status(), NodeStatus::Resting);
    // A further second beyond the end must not make "State Finish" fire again.
    world.StepSeconds(1.0);
    EXPECT_EQ(trace.size(), 2u);
  }
}

TEST_F(ControlAnimationTest, WithoutANamedStateOnlyOutFiresAndAMissingObjectLogs) {
  auto& node = Node(false);
  // The output is absent altogether, not merely silent, when no state is named.
  EXPECT_FALSE(node.GetFlowOut("State Finish"));
  Enter(node);
  world.StepSeconds(1.0);
  EXPECT_EQ(trace, Trace{"Out@1"});
  EXPECT_EQ(node.Status(), NodeStatus::Resting);

  trace.clear();
  // No object is registered as Window; the node logs that and still passes the flow on.
  node.GetValueIn<std::string>("SceneNode")->SetValue("Window");
  Enter(node);
  EXPECT_EQ(trace, Trace{"Out@1"});
  EXPECT_TRUE(world.log().Contains("[ControlAnimation] Asset Window not found!"));
}

}  // namespace
}  // namespace Roadmoor::testing
