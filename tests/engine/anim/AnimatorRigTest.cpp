/*
 * Runs animators on a small two-layer controller built in code and checks what they tell the
 * components and behaviours around them. The fixture builds the controller but leaves installing
 * it to the tests, either plain or wrapped in an override controller that swaps clips by slot
 * name. State behaviours report entries through cloned copies, while a component on the same node
 * receives the inverse kinematics passes and the clip events. Steps of 0.25 seconds make the
 * expected clip times easy to follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

// Records each state it is entered on, per animator copy.
struct EnterLog final : StateMachineBehaviour {
  // Clones copy this pointer and so write to one shared list, whereas the tag is copied by value
  // and can be changed for a single animator.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  [[nodiscard]] std::unique_ptr<StateMachineBehaviour> Clone() const override {
    return std::make_unique<EnterLog>(*this);
  }
  void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& info, int layerIndex) override {
    // An entry reads tag, layer, length; std::to_string prints six decimals, so a length of 2
    // appears as "2.000000".
    log->push_back(tag + ":" + std::to_string(layerIndex) + ":" + std::to_string(info.length));
  }
};

class Handlers final : public Component, public IAnimatorIKHandler, public IAnimationEventHandler {
 public:
  void OnAnimatorIK(int layerIndex) override {
    ikLayers.push_back(layerIndex);
    // Set from inside the pass, so that a test can check that the weight is still there after the
    // step.
    GetComponent<Animator>()->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.5f);
  }
  // Returning false says that the event was not handled, which ends in a logged error.
  bool OnAnimationEvent(std::string_view name) override {
    if (name != "Step") return false;
    events.emplace_back(name);
    return true;
  }
  std::vector<int> ikLayers;
  std::vector<std::string> events;
};

class AnimatorRigTest : public ::testing::Test {
 protected:
  AnimatorRigTest() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Go", AnimatorControllerParameterType::Trigger}};
    AnimatorControllerLayer body{.name = "Body"};
    body.states = {{.name = "Idle", .length = 1.0f, .loop = true,
                    .transitions = {{"Walk", {{AnimatorConditionMode::If, "Go"}}}},
                    .clip = "IdleDefault"},
                   {.name = "Walk", .length = 2.0f, .loop = true, .clip = "WalkDefault"}};
    auto prototype = std::make_shared<EnterLog>();
    prototype->log = &entered;
    prototype->tag = "Walk";
    body.states[1].behaviours = {prototype};
    // Blank shares its clip name with Walk on the other layer, so one slot serves both states.
    // Only this layer, index 1, asks for the inverse kinematics pass.
    AnimatorControllerLayer face{.name = "Face", .states = {{.name = "Blank", .clip = "WalkDefault"}}, .ikPass = true};
    controller->layers = {body, face};
    base = controller;
  }

  testing::HeadlessWorld world{{.headlessStep = 0.25}};
  Node& rig = world.CreateNode("Rig");
  Animator& animator = rig.AddComponent<Animator>();
  Handlers& handlers = rig.AddComponent<Handlers>();
  AnimatorControllerPtr base;
  std::vector<std::string> entered;
};

TEST_F(AnimatorRigTest, OverrideSlotsAreTheBaseClipNamesAndGiveTheirClipsLength) {
  auto overrides = std::make_shared<AnimatorOverrideController>(base);
  EXPECT_EQ(overrides->overridesCount(), 2);  // a clip name shared by two states is one slot
  auto stroll = std::make_shared<AnimationClip>("Stroll", 4.0f);
  overrides->Set("WalkDefault", stroll);
  // A name that is no clip of the base is ignored and adds no slot.
  overrides->Set("NoSuchSlot", stroll);
  EXPECT_EQ(overrides->Get("NoSuchSlot"), nullptr);
  animator.SetOverrideController(overrides);
  EXPECT_EQ(animator.runtimeAnimatorController(), base);
  // Layer 1 rests in Blank, whose slot was filled under the name shared with Walk.
  EXPECT_EQ(animator.GetCurrentAnimatorClip(1), stroll);
  EXPECT_EQ(animator.GetCurrentAnimatorClip(0), nullptr);  // IdleDefault not filled
  animator.Play("Walk", 0, 0.0f);
  world.Step();
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 4.0f);
  // One step of 0.25 in a clip of 4 seconds gives 0.0625; the state's own length of 2 would give
  // 0.125.
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0625f);
}

TEST_F(AnimatorRigTest, EachAnimatorAnnouncesEnteredStatesToItsOwnBehaviourCopies) {
  animator.SetRuntimeAnimatorController(base);
  Animator& other = world.CreateWith<Animator>("Other");
  other.SetRuntimeAnimatorController(base);
  ASSERT_EQ(animator.GetBehaviours<EnterLog>().size(), 1u);
  EXPECT_NE(animator.GetBehaviours<EnterLog>()[0], other.GetBehaviours<EnterLog>()[0]);
  // Changes the copy of one animator after both were installed; the other must still report the
  // prototype's "Walk".
  animator.GetBehaviours<EnterLog>()[0]->tag = "Mine";
  animator.SetTrigger("Go");
  world.Step();
  EXPECT_EQ(entered, std::vector<std::string>{"Mine:0:2.000000"});  // in the Update of the transition
  other.Play("Walk");
  EXPECT_EQ(entered.size(), 1u);  // announced in the next Update
  world.Step();
  EXPECT_EQ(entered.back(), "Walk:0:2.000000");
}

TEST_F(AnimatorRigTest, TheInverseKinematicsPassRunsPerMarkedLayerAndKeepsTheGoals) {
  animator.SetRuntimeAnimatorController(base);
  world.Step();
  // Layer 0 is not marked for the pass, so one step reports index 1 alone.
  EXPECT_EQ(handlers.ikLayers, std::vector<int>{1});
  EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.5f);
  EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
  // A disabled component gets no further calls, so the list stays at one entry.
  handlers.SetEnabled(false);
  world.Step();
  EXPECT_EQ(handlers.ikLayers.size(), 1u);
  Node& hand = world.CreateNode("Hand", &rig);
  animator.SetBoneTransform(HumanBodyBones::LeftHand, &hand);
  EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::LeftHand), &hand);
  EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::RightFoot), nullptr);
}

TEST_F(AnimatorRigTest, ClipEventsCallTheNamedHandlerOncePerPassAndLogWithoutOne) {
  auto overrides = std::make_shared<AnimatorOverrideController>(base);
  auto tap = std::make_shared<AnimationClip>("Tap", 1.0f);
  tap->events = {{0.3f, "Step"}, {0.6f, "Hop"}};
  overrides->Set("IdleDefault", tap);
  animator.SetOverrideController(overrides);
  world.Step();  // 0 .. 0.25
  EXPECT_TRUE(handlers.events.empty());
  world.Step(4);  // 0.25 .. 1.25: each event passed once, the loop brings 0.3 back at 1.3
  EXPECT_EQ(handlers.events, std::vector<std::string>{"Step"});
  // Runs from 1.25 to 1.5 and passes "Step" again at 1.3. "Hop" would return at 1.6, which is not
  // reached, so it has been missed only once.
  world.Step();
  EXPECT_EQ(handlers.events.size(), 2u);
  int errors = 0;
  for (const auto& e : world.log().entries) errors += e.level == LogLevel::Error;
  EXPECT_EQ(errors, 1);  // "Hop" has no handler
}

}  // namespace
}  // namespace engine
