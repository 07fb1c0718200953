// A frame of the flocks' own work (the crows' and fireflies' case): 50 FollowTransform
// leaders of 20 children each, on the general hub, following a target that moves so every
// step moves, turns the leader and turns each child towards the flight direction; against a
// floor of a plain loop doing the same slerps, clamps and look rotations over arrays of the
// same values, in the same binary. Reported per child and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "presentation/motion/FollowTransform.h"

namespace {

using engine::Node;
using engine::Quaternion;
using engine::Vector3;

constexpr int FLOCKS = 50;
constexpr int CHILDREN = 20;
constexpr float DT = 1.0f / 72.0f;

Vector3 TargetAt(int frame) {
  const float t = static_cast<float>(frame) * DT;
  return {std::sin(t) * 30.0f, 2.0f, 100.0f + std::cos(t) * 30.0f};
}

struct Flocks {
  Flocks() {
    engine::Log::SetStderrEnabled(false);
    world.CreateWith<Roadmoor::UpdateManager>("Updates");
    for (int f = 0; f < FLOCKS; ++f) {
      Node& leader = world.CreateNode("Crows");
      leader.SetActive(false);
      leader.SetPosition({static_cast<float>(f), 5.0f, 0.0f});
      for (int c = 0; c < CHILDREN; ++c) Node::Create("Crow", &leader).SetLocalPosition({0.1f * c, 0, 0});
      auto& follow = leader.AddComponent<Roadmoor::FollowTransform>();
      follow.targetTrans = &target;
      follow.minDistance = 0.01f;
      follow.maxDistance = 20.0f;
      follow.hardMaxDistance = 1000.0f;
      follow.minFollowPerSec = 0.1f;
      follow.maxFollowPerSec = 2.0f;
      follow.followRotation = true;
      follow.rotMaxFollow = {0.1f, 0.1f};
      follow.rotateChildrenToVelo = true;
      follow.childRotPerSec = 50.0f;
      leader.SetActive(true);
    }
    world.Step(2);
  }
  void Frame() {
    target.SetPosition(TargetAt(++frame));
    Roadmoor::UpdateManager::Instance()->onUpdate.Invoke();
  }

  engine::testing::HeadlessWorld world;
  Node& target = world.CreateNode("Car");
  int frame = 0;
};

void Report(benchmark::State& state) {
  state.counters["per child"] = benchmark::Counter(FLOCKS * CHILDREN, benchmark::Counter::kIsIterationInvariantRate |
                                                                          benchmark::Counter::kInvert);
}

void BM_FollowTransformFrame(benchmark::State& state) {
  Flocks flocks;
  bench::TimeSteadySteps(state, "allocs/frame", [&] { flocks.Frame(); });
  Report(state);
}
BENCHMARK(BM_FollowTransformFrame);

// The same values as flat arrays, the same arithmetic in one loop; children keep their
// rotations local to their leader, as nodes do.
void BM_FloorPlainFollowLoop(benchmark::State& state) {
  struct Flock {
    Vector3 position;
    Quaternion rotation = engine::QuaternionIdentity();
    Quaternion children[CHILDREN];
  };
  std::vector<Flock> flocks(FLOCKS);
  for (int f = 0; f < FLOCKS; ++f) {
    flocks[static_cast<std::size_t>(f)].position = {static_cast<float>(f), 5.0f, 0.0f};
    for (auto& child : flocks[static_cast<std::size_t>(f)].children) child = engine::QuaternionIdentity();
  }
  int frame = 0;
  const Quaternion targetRotation = engine::QuaternionIdentity();
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    const Vector3 target = TargetAt(++frame);
    const Vector3 targetForward = targetRotation * Vector3(0, 0, 1), targetUp = targetRotation * Vector3(0, 1, 0);
    for (Flock& f : flocks) {
      const Vector3 v = f.position - target;
      const float distance = glm::length(v);
      if (distance < 0.01f) continue;
      f.position = engine::Slerp(f.position, target, engine::Clamp(distance / 20.0f, 0.1f, 2.0f) * DT);
      const Vector3 forward = engine::Slerp(f.rotation * Vector3(0, 0, 1), targetForward, 0.1f);
      const Vector3 up = engine::Slerp(f.rotation * Vector3(0, 1, 0), targetUp, 0.1f);
      f.rotation = engine::LookRotation(forward, up);
      const float fraction = 50.0f / 100.0f * DT;
      const Quaternion toLocal = glm::inverse(f.rotation);
      for (Quaternion& local : f.children) {
        const Vector3 turned = engine::Slerp((f.rotation * local) * Vector3(0, 0, 1), v, fraction);
        local = toLocal * engine::LookRotation(turned);
      }
    }
    benchmark::DoNotOptimize(flocks.data());
    benchmark::ClobberMemory();
  });
  Report(state);
}
BENCHMARK(BM_FloorPlainFollowLoop);

}  // namespace
