#pragma once
// The driver's rig as the tests build it: an animator whose controller has the body layer
// (BodyIdle1 <-> BodyIdle2 at their ends, BodyTrigger to BodyTriggered from any state,
// BodyReturnToIdleTrigger back to BodyIdle1, its own inverse-kinematics pass) and the face
// layer (FaceIdle1 <-> FaceIdle2, FacialTrigger to FaceTriggered), a StateEnterCallback on
// each idle state, and the four limb bones below the rig node.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "presentation/animation/StateEnterCallback.h"

namespace Roadmoor::testing {

inline engine::AnimatorControllerPtr DriverController() {
  using Mode = engine::AnimatorConditionMode;
  using Type = engine::AnimatorControllerParameterType;
  auto callback = [](const std::string& state) {
    auto c = std::make_shared<StateEnterCallback>();
    c->stateName = state;
    return std::vector<std::shared_ptr<const engine::StateMachineBehaviour>>{c};
  };
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"BodyTrigger", Type::Trigger},
                            {"BodyReturnToIdleTrigger", Type::Trigger},
                            {"FacialTrigger", Type::Trigger}};
  auto layer = [&](const std::string& part, const std::string& trigger) {
    engine::AnimatorControllerLayer l{.name = part};
    const std::string idle1 = part + "Idle1", idle2 = part + "Idle2", triggered = part + "Triggered";
    l.states = {{.name = idle1, .transitions = {{idle2, {}, true, 1.0f}}, .clip = idle1 + "Default",
                 .behaviours = callback(idle1)},
                {.name = idle2, .transitions = {{idle1, {}, true, 1.0f}}, .clip = idle2 + "Default",
                 .behaviours = callback(idle2)},
                {.name = triggered, .transitions = {{idle1, {}, true, 1.0f}}, .clip = triggered + "Default"}};
    l.anyStateTransitions = {{triggered, {{Mode::If, trigger}}}};
    return l;
  };
  engine::AnimatorControllerLayer body = layer("Body", "BodyTrigger");
  body.anyStateTransitions.push_back({"BodyIdle1", {{Mode::If, "BodyReturnToIdleTrigger"}}});
  body.ikPass = true;
  controller->layers = {body, layer("Face", "FacialTrigger")};
  return controller;
}

inline engine::Animator& AddDriverAnimator(engine::Node& rig) {
  auto& animator = rig.AddComponent<engine::Animator>();
  animator.SetRuntimeAnimatorController(DriverController());
  using Bone = engine::HumanBodyBones;
  for (auto [bone, name] : {std::pair{Bone::LeftHand, "LeftHand"}, std::pair{Bone::RightHand, "RightHand"},
                            std::pair{Bone::LeftFoot, "LeftFoot"}, std::pair{Bone::RightFoot, "RightFoot"}})
    animator.SetBoneTransform(bone, &engine::Node::Create(name, &rig));
  return animator;
}

inline engine::AnimationClipPtr Clip(const std::string& name, float length = 1.0f) {
  return std::make_shared<engine::AnimationClip>(name, length);
}

}  // namespace Roadmoor::testing
