/*
 * Drives a character animation controller through a small test rig with a body layer and a face
 * layer. The tests cover the random choice of idle clips, gestures played at once or through a
 * trigger, animation events and the blending of inverse-kinematics weights. Driver builds the
 * character, a test calls the controller and steps the world by 0.25 s, and the outcome is read
 * from the animator's states, the clip slots of the override controller and the error log.
 * Animator triggers and state ends take effect in a step, so the order of calls and steps matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/HeadlessWorld.h"
#include "presentation/animation/AnimationEventCaller.h"
#include "presentation/animation/RegisteredCharacterAnimationController.h"
#include "tests/interaction/RideRoot.h"
#include "tests/presentation/animation/DriverRig.h"

namespace Roadmoor::testing {
namespace {

using engine::AvatarIKGoal;
using Controller = RegisteredCharacterAnimationController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CharacterAnimationTest : public ::testing::Test {
 protected:
  // The random generator is shared by the whole process. Seeding it for each test makes the idle
  // draws repeatable and independent of the tests that ran before.
  CharacterAnimationTest() { engine::Random::Shared().InitState(7); }

  // The callback fills the component before its creation checks run. setup comes last in it, so a
  // test can replace or extend the default lists.
  Controller& Driver(const std::function<void(Controller&)>& setup = {}, bool withAnimator = true) {
    return Spawn<Controller>(w, "Driver", [&](Controller& c) {
      if (withAnimator) AddDriverAnimator(c.node());
      c._bodyIdleAnimations = {{true, lean}, {true, shrug}};
      c._faceIdleAnimations = {{true, blink}, {true, squint}};
      // The leading null stands for an unfilled list entry, which the controller has to pass over.
      c._bodyAnimationClips = {nullptr, wave, Clip("Wave", 9.0f)};  // the second "Wave" is not used
      c._faceAnimationClips = {smile};
      if (setup) setup(c);
    });
  }
  std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const auto& e : w.log().entries)
      if (e.level == engine::LogLevel::Error) {
        // The searched tag and the blank after it are five characters long, hence the + 5 below. A
        // message without the tag is kept whole.
        const std::size_t tag = e.message.find("</b> ");
        lines.push_back(tag == std::string::npos ? e.message : e.message.substr(tag + 5));
      }
    return lines;
  }
  // An empty slot reads as an empty name, so tests can compare it like any other.
  static std::string Slot(const Controller& c, const char* slot) {
    const auto clip = c.overrideController()->Get(slot);
    return clip ? clip->name : "";
  }
  // Layer 0 is the body and layer 1 the face, in the order DriverController adds them.
  static bool In(const Controller& c, int layer, const char* state) {
    return c.animator()->GetCurrentAnimatorStateInfo(layer).IsName(state);
  }

  // With steps of 0.25 s a clip of the default length of 1 s lasts four steps.
  engine::testing::HeadlessWorld w{{.headlessStep = 0.25}};
  RideRoot ride{w};
  engine::AnimationClipPtr lean = Clip("Lean"), shrug = Clip("Shrug"), blink = Clip("Blink"),
                           squint = Clip("Squint"), wave = Clip("Wave", 2.5f), smile = Clip("Smile", 1.5f);
};

TEST_F(CharacterAnimationTest, IdleClipsAreDrawnByWeightAmongTheEnabledOnes) {
  Controller& c = Driver();
  const auto a = Clip("A"), b = Clip("B"), z = Clip("Z");
  struct Case {
    const char* what;
    std::vector<Controller::IdleAnimation> idles;
    std::map<std::string, int> expected;  // name ("" for none) -> draws of 400, or -1 for "some"
  };
  const std::vector<Case> cases = {
      {"one enabled, even of weight 0", {{false, a, 1.0f}, {true, z, 0.0f}}, {{"Z", 400}}},
      {"none enabled", {{false, a, 1.0f}, {false, b, 1.0f}}, {{"", 400}}},
      {"all weights 0: the draw equals the total", {{true, a, 0.0f}, {true, b, 0.0f}}, {{"", 400}}},
      {"weight 0 among others is never drawn", {{true, z, 0.0f}, {true, a, 1.0f}, {true, b, 3.0f}},
       {{"A", -1}, {"B", -1}}},
  };
  for (const Case& k : cases) {
    // The table holds pointers to entries that may be changed, while the case is const. The copy
    // must therefore outlive the table and must not grow once the pointers are taken.
    std::vector<Controller::IdleAnimation> idles = k.idles;
    Controller::IdleTable table;
    for (auto& idle : idles) table.emplace_back(idle.animationClip->name, &idle);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 400; ++i) {
      const auto clip = c.GetRandomIdleAnimation(table);
      ++drawn[clip ? clip->name : ""];
    }
    // Compared before the loop below, because drawn[name] would add a missing name. In the last
    // case the size also shows that Z never came up: it would be a third name.
    EXPECT_EQ(drawn.size(), k.expected.size()) << k.what;
    for (const auto& [name, count] : k.expected) {
      if (count >= 0) {
        EXPECT_EQ(drawn[name], count) << k.what << ": " << name;
      }
    }
    if (k.expected.count("B")) {
      // A has 1 of 4 parts, so 400 draws give about 100. The standard deviation is near 8.7, which
      // makes 35 roughly four of them.
      EXPECT_NEAR(drawn["A"], 100, 35) << "weights 1 and 3";
    }
  }
  // Z comes up only in the first case, as the sole enabled clip. The weighted draws of A and B in
  // the last case leave this name as it is.
  EXPECT_EQ(c.lastIdleClipName(), "Z");
  const std::string before = Slot(c, "BodyIdle1Default");
  c.SetBodyIdleState1(nullptr);
  EXPECT_EQ(Slot(c, "BodyIdle1Default"), before);  // nothing drawn: the slot keeps its clip
  EXPECT_EQ(c.SetAnyState("BodyIdle1", "BodyIdle1Default", nullptr), "");
}

TEST_F(CharacterAnimationTest, CreationChecksTheListsFillsTheBodyIdleSlotsAndRegisters) {
  Controller& c = Driver([](Controller& d) {
    d._sanityCheckAnimations = true;
    // Only Lean is left, which is too few for the check, yet both body slots are still filled with
    // it.
    d._bodyIdleAnimations.resize(1);
  });
  EXPECT_THAT(Errors(), ElementsAre("Body idle animation list has less than two animation clips!"));
  EXPECT_EQ(Slot(c, "BodyIdle1Default"), "Lean");
  EXPECT_EQ(Slot(c, "BodyIdle2Default"), "Lean");
  // Creation fills the body slots alone. A face slot gets its clip when its idle state is entered.
  EXPECT_EQ(Slot(c, "FaceIdle1Default"), "");
  EXPECT_EQ(Slot(c, "FaceIdle2Default"), "");
  EXPECT_EQ(c.animator()->overrideController(), c.overrideController());
  EXPECT_EQ(SceneObjectRegistry::FindAsset<Controller>("Driver").Get(), &c);
  // Pausing stops the animator by setting its speed to 0, and resuming sets it back to 1.
  ride.pauseManager.EnterPause();
  EXPECT_EQ(c.animator()->speed(), 0.0f);
  ride.pauseManager.ExitPause();
  EXPECT_EQ(c.animator()->speed(), 1.0f);
}

TEST_F(CharacterAnimationTest, EnteringAnIdleStateRefillsOnlyItsSlotAndSwitchedOffClipsPlayOnUntilThen) {
  Controller& c = Driver();
  // The draw may have picked Lean or Shrug, so the test remembers the name instead of expecting
  // one.
  const std::string slot1 = Slot(c, "BodyIdle1Default");
  ASSERT_NE(slot1, "");
  c.SetBodyIdleAnimationSetActive({"Lean", "Nope", "Shrug"}, false);
  EXPECT_THAT(Errors(), ElementsAre("Tried accessing non-existing idle animation with name Nope"));
  // The table keeps the order of the list, so index 1 is Shrug.
  EXPECT_FALSE(c.bodyIdleTable()[1].second->enabled);  // the name after the bad one is still set
  // From here Shrug is the one enabled body clip, which makes the next draws certain.
  c.SetBodyIdleAnimationSetActive({"Shrug"}, true);
  EXPECT_EQ(Slot(c, "BodyIdle1Default"), slot1);  // switched off but still held
  // Jumping to BodyIdle2 fires its enter callback, which refills the slot of that state and leaves
  // the other alone.
  c.animator()->Play("BodyIdle2", 0, 0.0f);
  w.Step();
  EXPECT_EQ(Slot(c, "BodyIdle2Default"), "Shrug");
  EXPECT_EQ(Slot(c, "BodyIdle1Default"), slot1);
  // Four steps make up the 1 s that BodyIdle2 lasts, after which its exit transition leads to
  // BodyIdle1.
  w.Step(4);  // BodyIdle2 ends and BodyIdle1 is entered; the face alternates on its own table
  EXPECT_TRUE(In(c, 0, "BodyIdle1"));
  EXPECT_EQ(Slot(c, "BodyIdle1Default"), "Shrug");
  EXPECT_NE(Slot(c, "FaceIdle2Default"), "");
}

TEST_F(CharacterAnimationTest, IdleWeightsSplitEvenlyOverTheEnabledClips) {
  // The disabled clip starts with a weight of 0.7, so the test shows that it is set to 0 and not
  // just left out of the split: two enabled clips get 1/2 each.
  Controller& c = Driver([&](Controller& d) { d._faceIdleAnimations.push_back({false, Clip("Frown"), 0.7f}); });
  c.FaceIdleWeight();
  std::vector<float> weights;
  for (const auto& [name, idle] : c.faceIdleTable()) weights.push_back(idle->probability);
  EXPECT_THAT(weights, ElementsAre(0.5f, 0.5f, 0.0f));
}

TEST_F(CharacterAnimationTest, GesturesFillTheTriggeredSlotAndPlayAtOnceOrThroughTheTrigger) {
  Controller& c = Driver();
  EXPECT_TRUE(c.HasBodyAnimation("Wave"));
  EXPECT_FALSE(c.HasBodyAnimation("Smile"));
  EXPECT_EQ(c.GetFacialAnimation("Smile"), smile);
  EXPECT_EQ(c.GetBodyAnimation("Wave"), wave);  // the first of a name

  // With true the state changes inside the call, so no step is needed before the check.
  c.PlayBodyAnimation("Wave", true);
  EXPECT_TRUE(In(c, 0, "BodyTriggered"));
  EXPECT_EQ(Slot(c, "BodyTriggeredDefault"), "Wave");
  // 2.5 s is the length of the first Wave. The unused second one would give 9.
  EXPECT_FLOAT_EQ(c.BodyAnimationLength, 2.5f);
  // The return to idle shows only after the next step.
  c.ForceReturnToIdle();
  w.Step();
  EXPECT_TRUE(In(c, 0, "BodyIdle1"));

  // With false the call just sets the trigger, and the animator takes the transition in the next
  // step.
  c.PlayFacialAnimation("Smile", false);
  EXPECT_FALSE(In(c, 1, "FaceTriggered"));
  w.Step();
  EXPECT_TRUE(In(c, 1, "FaceTriggered"));
  EXPECT_FLOAT_EQ(c.FacialAnimationLength, 1.5f);
  // The animator reports the length of the clip now in the slot, which shows that the override
  // reached the playing state.
  EXPECT_FLOAT_EQ(c.animator()->GetCurrentAnimatorStateInfo(1).length, 1.5f);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(CharacterAnimationTest, AMissingClipIsLoggedAndChangesNothing) {
  Controller& c = Driver();
  c.PlayBodyAnimation("Dance", true);
  c.PlayFacialAnimation("Wink", true);
  // Wave exists and Wink does not. The body half must not play alone, so the body slot and length
  // checked below stay untouched.
  c.PlayFullBodyAnimation("Wave", "Wink", true);
  EXPECT_THAT(Errors(),
              ElementsAre("Tried to play non-existent animation clip <i>'Dance'</i> on character controller "
                          "<i>'Driver'</i>",
                          "Tried to play non-existent animation clip Wink on character Driver",
                          "Tried to play non-existent animation clip among Wave, Wink on character Driver"));
  EXPECT_EQ(Slot(c, "BodyTriggeredDefault"), "");
  EXPECT_FLOAT_EQ(c.BodyAnimationLength, 0.0f);
  EXPECT_TRUE(In(c, 0, "BodyIdle1"));
  // The failed calls leave nothing behind that blocks a valid one. Both triggers are set together,
  // so a single step moves both layers.
  c.PlayFullBodyAnimation("Wave", "Smile", false);
  w.Step();
  EXPECT_TRUE(In(c, 0, "BodyTriggered"));
  EXPECT_TRUE(In(c, 1, "FaceTriggered"));
}

TEST_F(CharacterAnimationTest, WithoutAnAnimatorOneErrorAndEveryPlayDoesNothing) {
  // One error covers the creation and all the calls below, so a character without an animator does
  // not flood the log.
  Controller& c = Driver({}, false);
  c.PlayBodyAnimation("Wave", true);
  c.PlayFacialAnimation("Smile", false);
  c.PlayFullBodyAnimation("Wave", "Smile", true);
  c.ForceReturnToIdle();
  c.OnPause();
  w.Step();
  EXPECT_THAT(Errors(), ElementsAre("No animator on character controller Driver"));
  EXPECT_FLOAT_EQ(c.BodyAnimationLength, 0.0f);
}

TEST_F(CharacterAnimationTest, AGesturesAnimationEventsReachTheCallersEntryPoints) {
  auto stomp = Clip("Stomp", 2.0f);
  // The first step reaches 0.25 s and passes the event at 0.1 s. Two more reach 0.75 s and pass
  // the one at 0.6 s.
  stomp->events = {{0.1f, "CallAnimationevent2"}, {0.6f, "CallAnimationevent3"}};
  AnimationEventCaller* caller = nullptr;
  Controller& c = Driver([&](Controller& d) {
    // The caller sits on the animator's own node, and its pointer is kept so the listeners can be
    // added after creation.
    caller = &d.node().AddComponent<AnimationEventCaller>();
    d._bodyAnimationClips = {stomp};
  });
  std::vector<int> raised;
  caller->animationEvent1 += engine::Event<>::Listener([&] { raised.push_back(1); });
  caller->animationEvent2 += engine::Event<>::Listener([&] { raised.push_back(2); });
  caller->animationEvent3 += engine::Event<>::Listener([&] { raised.push_back(3); });
  c.PlayBodyAnimation("Stomp", true);
  w.Step();
  EXPECT_THAT(raised, ElementsAre(2));
  w.Step(2);
  EXPECT_THAT(raised, ElementsAre(2, 3));
}

// Adds target and base nodes for the limbs. The left hand gets both, the left foot a target alone,
// and the right hand neither, which gives one working limb and two kinds of skipped ones.
class CharacterIKTest : public CharacterAnimationTest {
 protected:
  CharacterIKTest() {
    for (const char* name : {"HandTarget", "HandBase", "FootTarget"}) nodes[name] = &w.CreateNode(name);
    nodes["HandTarget"]->SetPosition({1, 2, 3});
    nodes["HandTarget"]->SetRotation(engine::QuaternionEuler({0, 90, 0}));
  }
  Controller& Rig() {
    return Driver([this](Controller& d) {
      d._leftHandIKTarget = nodes["HandTarget"];
      d._leftHandBasePosition = nodes["HandBase"];
      d._leftFootIKTarget = nodes["FootTarget"];  // no base position: skipped
      // Chosen so that a step of 0.25 s, divided by this time plus 0.0001, adds 0.34 to a weight.
      // Three steps then give 1.02, just past full.
      d._ikBlendingTime = 0.25f / 0.34f - 0.0001f;
    });
  }
  std::map<std::string, engine::Node*> nodes;
};

TEST_F(CharacterIKTest, AWeightBlendsInNearTheBaseOvershootsOnceAndBlendsOutAway) {
  Controller& c = Rig();
  EXPECT_THAT(Errors(), ElementsAre("The left foot has an inverse-kinematics target but no base position or "
                                    "bone on Driver"));
  engine::Animator& a = *c.animator();
  const float step = 0.25f / (c._ikBlendingTime + 0.0001f);
  std::vector<float> applied;
  for (int i = 0; i < 4; ++i) {
    w.Step();
    applied.push_back(a.GetIKPositionWeight(AvatarIKGoal::LeftHand));
    EXPECT_EQ(a.GetIKRotationWeight(AvatarIKGoal::LeftHand), applied.back());
  }
  // The sums are written out because ElementsAre compares floats exactly, and repeated addition
  // rounds the way the running weight does. The weight is applied at 1.02 for one frame and is
  // back at 1 in the next.
  EXPECT_THAT(applied, ElementsAre(step, step + step, step + step + step, 1.0f));
  EXPECT_NEAR(applied[2], 1.02f, 1e-4f);
  EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::LeftHand), engine::Vector3(1, 2, 3));
  // For unit quaternions a dot product of 1 means the same rotation.
  EXPECT_NEAR(glm::dot(a.GetIKRotation(AvatarIKGoal::LeftHand), nodes["HandTarget"]->rotation()), 1.0f, 1e-5f);

  nodes["HandBase"]->SetPosition({0, 0, 0.5f});  // beyond the snap distance
  w.Step();
  // Blending out starts from 1, not from the overshoot, and takes off one step: 1 - 0.34 = 0.66.
  EXPECT_FLOAT_EQ(c.IKWeight(AvatarIKGoal::LeftHand), 1.0f - step);
  EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);  // skipped limb: nothing set
  EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::LeftFoot), engine::Vector3(0.0f));
  EXPECT_EQ(c.IKWeight(AvatarIKGoal::RightHand), 0.0f);  // no target
}

}  // namespace
}  // namespace Roadmoor::testing
