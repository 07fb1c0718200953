// A frame of the driver rigs' own work: 100 rigs, each with eye contact, blinking and the jaw
// on the general hub's late-update list and a four-limb inverse-kinematics pass; against a
// floor of a plain loop doing the same vector arithmetic (the eye's inverse matrix, the limb
// distances and weights, the blink step, the jaw rotation) over arrays of the same values,
// in the same binary; and against as many calls of listeners that do nothing (the hub's, and
// one a rig for its pass). Reported per rig and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/EmptyComponentFrame.h"
#include "engine/anim/Animator.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "presentation/animation/RegisteredCharacterAnimationController.h"
#include "presentation/face/BlendShapesToBones.h"
#include "presentation/face/EyeBlinking.h"
#include "presentation/face/EyeContact.h"

namespace {

using engine::Node;
using engine::Vector3;
using Roadmoor::RegisteredCharacterAnimationController;

constexpr int RIGS = 100;

// One layer with a single state and its IK pass switched on. It is layer 0, the index that
// Rigs::Frame passes to OnAnimatorIK. All the rigs share the one controller.
engine::AnimatorControllerPtr Controller() {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer body{.name = "Body", .states = {{.name = "BodyIdle1", .clip = "BodyIdle1Default"}}};
  body.ikPass = true;
  controller->layers = {body};
  return controller;
}

// Builds the scene once and keeps it for the whole benchmark. The positions, offsets and blend
// shape count are repeated by hand in BM_FloorPlainRigLoop, so a change here needs the same change
// there or the two no longer compare.
struct Rigs {
  Rigs() {
    engine::Log::SetStderrEnabled(false);
    world.CreateWith<Roadmoor::UpdateManager>("Updates");
    const auto controller = Controller();
    for (int i = 0; i < RIGS; ++i) {
      Node& rig = world.CreateNode("Driver");
      rig.SetPosition({static_cast<float>(i), 0, 0});
      // The rig stays inactive while its components are added and their fields filled in, and is
      // activated only when everything is wired.
      rig.SetActive(false);
      auto& animator = rig.AddComponent<engine::Animator>();
      animator.SetRuntimeAnimatorController(controller);
      auto& c = rig.AddComponent<RegisteredCharacterAnimationController>();
      using Bone = engine::HumanBodyBones;
      // The three arrays share one order: left hand, right hand, left foot, right foot. Index l
      // therefore picks matching entries, an odd l is the right side, and l below 2 is a hand.
      engine::Ref<Node>* targets[] = {&c._leftHandIKTarget, &c._rightHandIKTarget, &c._leftFootIKTarget,
                                      &c._rightFootIKTarget};
      engine::Ref<Node>* bases[] = {&c._leftHandBasePosition, &c._rightHandBasePosition,
                                    &c._leftFootBasePosition, &c._rightFootBasePosition};
      const Bone bones[] = {Bone::LeftHand, Bone::RightHand, Bone::LeftFoot, Bone::RightFoot};
      for (int l = 0; l < 4; ++l) {
        const float side = l % 2 ? 0.3f : -0.3f;
        Node& bone = Node::Create("Bone", &rig);
        bone.SetLocalPosition({side, l < 2 ? 1.0f : 0.0f, 0.1f * static_cast<float>(l)});
        animator.SetBoneTransform(bones[l], &bone);
        Node& base = Node::Create("Base", &rig);
        // Three bases lie 0.05 from their bone and the right foot's lies 0.5 away. In the floor's
        // arithmetic, with its limit of 0.2, this makes three weights rise while the fourth stays
        // at 0.
        base.SetLocalPosition(bone.localPosition() + Vector3(0, 0, l == 3 ? 0.5f : 0.05f));
        *bases[l] = &base;
        Node& target = Node::Create("Target", &rig);
        target.SetLocalPosition({side, 0.8f, 0.4f});
        *targets[l] = &target;
      }
      controllers.push_back(&c);
      auto& mesh = rig.AddComponent<engine::SkinnedMeshRenderer>();
      mesh.SetBlendShapeCount(60);
      Node& eye = Node::Create("EyeLeft", &rig);
      eye.SetLocalPosition({-0.03f, 1.6f, 0.1f});
      Node& jaw = Node::Create("Jaw", &rig);
      jaw.SetLocalEulerAngles({5, 0, 3});
      auto& contact = rig.AddComponent<Roadmoor::EyeContact>();
      contact.skinnedMeshRendererBlendShapes = &mesh;
      contact.eyeLeft = &eye;
      contact.targetLookAt = &player;
      contact.eyeContactDurationMax = 1e9f;  // held throughout, so the look is applied every frame
      contact.StartEyeContact();
      auto& blink = rig.AddComponent<Roadmoor::EyeBlinking>();
      blink.skinnedMeshRendererBlendShapes = &mesh;
      auto& bones2 = rig.AddComponent<Roadmoor::BlendShapesToBones>();
      bones2.skinnedMeshRendererBlendShapes = &mesh;
      bones2.transformJaw = &jaw;
      rig.SetActive(true);
    }
    player.SetPosition({50, 1.7f, 1.5f});
    world.Step(3);
  }
  // Runs only the rigs' work, without a world step: first each controller's pass for layer 0, then
  // the hub's late-update list. The hub's instance is used unchecked, so the constructor must have
  // created the UpdateManager.
  void Frame() {
    for (RegisteredCharacterAnimationController* c : controllers) c->OnAnimatorIK(0);
    Roadmoor::UpdateManager::Instance()->onAfterUpdate.Invoke();
  }

  engine::testing::HeadlessWorld world;
  // Declared after world because its initialiser uses it. Members are initialised before the
  // constructor body, so the rigs can take the player's address there.
  Node& player = world.CreateNode("Player");
  std::vector<RegisteredCharacterAnimationController*> controllers;
};

void Report(benchmark::State& state, std::size_t allocationsBefore) {
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
  state.counters["per rig"] =
      benchmark::Counter(RIGS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DriverRigFrame(benchmark::State& state) {
  Rigs rigs;
  // An untimed frame before the count, so that allocations made only on the first direct call are
  // left out.
  rigs.Frame();
  const auto allocations = bench::AllocationCount();
  for (auto _ : state) rigs.Frame();
  Report(state, allocations);
}
BENCHMARK(BM_DriverRigFrame);

// The same values as flat arrays, the same arithmetic in one loop.
void BM_FloorPlainRigLoop(benchmark::State& state) {
  // The weight carries over from frame to frame; the goals and the other two weights are outputs,
  // written so that the floor stores as well as computes.
  struct Limb {
    Vector3 rig, bone, base, target;
    engine::Quaternion targetRotation;
    float weight = 0.0f, positionWeight = 0.0f, rotationWeight = 0.0f;
    Vector3 goal{0.0f};
    engine::Quaternion goalRotation{};
  };
  struct Rig {
    Vector3 rigPosition, eyeLocal, target;
    Limb limbs[4];
    float shapes[60] = {};
    float blinkTimer = 0.0f, pause = 3.0f;
    Vector3 jawEuler{5, 0, 3};
    engine::Quaternion jawRotation{};
  };
  std::vector<Rig> rigs(RIGS);
  for (int i = 0; i < RIGS; ++i) {
    Rig& r = rigs[static_cast<std::size_t>(i)];
    r.rigPosition = {static_cast<float>(i), 0, 0};
    r.eyeLocal = {-0.03f, 1.6f, 0.1f};
    r.target = {50, 1.7f, 1.5f};
    for (int l = 0; l < 4; ++l) {
      const float side = l % 2 ? 0.3f : -0.3f;
      Limb& limb = r.limbs[l];
      limb.rig = r.rigPosition;
      limb.bone = {side, l < 2 ? 1.0f : 0.0f, 0.1f * static_cast<float>(l)};
      limb.base = limb.bone + Vector3(0, 0, l == 3 ? 0.5f : 0.05f);
      limb.target = {side, 0.8f, 0.4f};
      limb.targetRotation = engine::QuaternionIdentity();
    }
  }
  // The step is just under 1/72, so a rising weight is about 0.9999 after 72 frames, passes 1 on
  // the 73rd and is set to exactly 1 on the 74th.
  const float dt = 1.0f / 72.0f, step = dt / (1.0f + 0.0001f);
  const auto allocations = bench::AllocationCount();
  for (auto _ : state) {
    for (Rig& r : rigs) {
      const engine::Matrix4x4 rigMatrix = glm::translate(engine::Matrix4x4(1.0f), r.rigPosition);
      for (Limb& limb : r.limbs) {
        const Vector3 bone(rigMatrix * engine::Vector4(limb.bone, 1.0f));
        const Vector3 base(rigMatrix * engine::Vector4(limb.base, 1.0f));
        float w = limb.weight;
        if (glm::distance(base, bone) < 0.2f) w = w < 1.0f ? w + step : 1.0f;
        else w = w > 0.0f ? w - step : 0.0f;
        limb.positionWeight = limb.rotationWeight = w;
        limb.goal = Vector3(rigMatrix * engine::Vector4(limb.target, 1.0f));
        limb.goalRotation = limb.targetRotation;
        limb.weight = w;
      }
      // The inverse brings the target into the eye's own space. For rig 0 the offset is (50.03,
      // 0.1, 1.4), which normalises to an x of about 0.9996 and a y of about 0.002.
      const engine::Matrix4x4 eye = glm::inverse(rigMatrix * glm::translate(engine::Matrix4x4(1.0f), r.eyeLocal));
      const Vector3 d = glm::normalize(Vector3(eye * engine::Vector4(r.target, 1.0f)));
      // Rig 0 gives about 1.999 + 0.004, just over 2, so its pause ends at once. Rig 50, almost
      // level with the target, gives about 0.19 and waits out its pause.
      if (std::abs(d.x) / 0.5f + std::abs(d.y) / 0.5f > 2.0f) r.pause = 0.0f;
      const float h = d.x * 120.0f, v = d.y * 120.0f;
      // The sign picks the shape and the size is capped at 100: rig 0 reaches about 119.95 and
      // writes 100 to shape 52, while rig 99 looks the other way and writes shape 51.
      r.shapes[h > 0.0f ? 52 : 51] = std::clamp(std::abs(h), 0.0f, 100.0f);
      r.shapes[v > 0.0f ? 53 : 54] = std::clamp(std::abs(v), 0.0f, 100.0f);
      r.pause -= dt;
      // A pause of 3 seconds lasts about 216 frames. Nothing sets it back, so a rig that has
      // started blinking goes on in every later frame.
      if (r.pause < 0.0f) {
        // The timer wraps at 0.1 seconds, and a timer of 0.05 sets both shapes to 50.
        r.blinkTimer = std::fmod(r.blinkTimer + dt, 0.1f);
        r.shapes[8] = r.shapes[9] = r.blinkTimer / 0.1f * 100.0f;
      }
      // Shape 16 is not written in this loop, so the angle stays at 3; a full value of 100 would
      // make it 18.
      r.jawEuler.z = 3.0f + r.shapes[16] * 0.01f * 15.0f;
      r.jawRotation = engine::QuaternionEuler(r.jawEuler);
    }
    benchmark::DoNotOptimize(rigs.data());
    // Forces the stores to memory in each iteration, so the compiler cannot merge or drop the work
    // of successive frames.
    benchmark::ClobberMemory();
  }
  Report(state, allocations);
}
BENCHMARK(BM_FloorPlainRigLoop);

// The dispatch's share: the hub's list with as many listeners that do nothing, and one a rig.
void BM_FloorEmptyListenersOfTheHub(benchmark::State& state) {
  std::size_t count = 0;
  {
    // The real scene is built only to count its listeners, one per controller added to those on
    // the hub. The inner scope destroys it before the timing starts.
    const Rigs rigs;
    count = Roadmoor::UpdateManager::Instance()->onAfterUpdate.size() + rigs.controllers.size();
  }
  bench::TimeEmptyListenerCalls(state, count);
}
BENCHMARK(BM_FloorEmptyListenersOfTheHub);

}  // namespace
