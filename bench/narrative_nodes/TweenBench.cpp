// A hub frame of 500 running tweens, each moving, turning, scaling and fading its object
// along four curves towards targets; against a floor of a plain loop doing the same curve
// evaluations, clamps and interpolations over arrays of the same values, in the same
// binary; and against the hub calling as many listeners that do nothing. Reported per tween and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/EmptyComponentFrame.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Time.h"
#include "engine/graph/Graph.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "framework/updates/Hubs.h"
#include "interaction/AssetRegistrationAccess.h"
#include "interaction/RegisteredTweenable.h"
#include "narrative_nodes/TweenNarrativeNode.h"

namespace {

using engine::Vector3;

constexpr int TWEENS = 500;

engine::AnimationCurve Curve() {
  return engine::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.8f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

template <class T>
T& AddAsleep(engine::Node& node) {
  node.SetActive(false);
  T& component = node.AddComponent<T>();
  node.SetActive(true);
  return component;
}

class Tweens {
 public:
  Tweens() {
    engine::Log::SetStderrEnabled(false);
    engine::Node& root = world.CreateNode("GameManager");
    root.SetActive(false);
    auto& live = root.AddComponent<Roadmoor::AssetRegistrationAccess>();
    auto& integrity = root.AddComponent<Roadmoor::AssetRegistrationAccess>();
    auto& manager = root.AddComponent<Roadmoor::GameManager>();
    manager.assetRegistrationAccess = &live;
    manager.assetRegistrationAccessIntegrityCheck = &integrity;
    root.SetActive(true);
    world.CreateWith<Roadmoor::NarrativeSystemUpdater>("NarrativeSystemUpdater");
    world.Step();
    engine::Node& goal = world.CreateNode("Goal");
    goal.SetPosition({10.0f, 2.0f, 0.0f});
    goal.SetRotation(engine::QuaternionEuler({0.0f, 90.0f, 0.0f}));
    AddAsleep<Roadmoor::RegisteredTweenable>(goal);
    for (int i = 0; i < TWEENS; ++i) {
      const std::string name = "Box" + std::to_string(i);
      engine::Node& box = world.CreateNode(name);
      box.AddComponent<engine::MeshRenderer>().sharedMaterials = {std::make_shared<engine::Material>()};
      AddAsleep<Roadmoor::RegisteredTweenable>(box);
      auto node = std::make_unique<Roadmoor::TweenNarrativeNode>();
      node->tweenPosition = node->tweenScale = node->tweenRotation = node->tweenAlpha = true;
      auto& tween = static_cast<Roadmoor::TweenNarrativeNode&>(graph.AddNode(std::move(node)));
      tween.GetValueIn<std::string>("SceneNode")->SetValue(name);
      tween.GetValueIn<float>("Duration")->SetValue(1.0e6f);  // runs for the whole benchmark
      tween.GetValueIn<std::string>("Key: Target Pos")->SetValue("Goal");
      tween.GetValueIn<std::string>("Key: Target Rot")->SetValue("Goal");
      tween.GetValueIn<float>("Scale factor")->SetValue(2.0f);
      tween.GetValueIn<float>("Target Alpha")->SetValue(0.0f);
      for (const char* port : {"Position Curve", "Scale Curve", "Rotation Curve", "Alpha Curve"})
        tween.GetValueIn<engine::AnimationCurve>(port)->SetValue(Curve());
      tween.GetFlowIn("In")->Call(engine::graph::FlowSignal{});
    }
  }
  void Frame() { Roadmoor::NarrativeSystemUpdater::Instance()->onUpdate.Invoke(); }

 private:
  engine::testing::HeadlessWorld world;
  engine::graph::Graph graph;
};

void Report(benchmark::State& state) {
  state.counters["per tween"] =
      benchmark::Counter(TWEENS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TweenHubFrame(benchmark::State& state) {
  Tweens tweens;
  bench::TimeSteadySteps(state, "allocs/frame", [&] { tweens.Frame(); });
  Report(state);
}
BENCHMARK(BM_TweenHubFrame);

// The same four channels over flat arrays: a timer, four curve evaluations and clamps, a
// position and scale lerp, a normalised rotation lerp and a colour lerp per tween.
void BM_FloorPlainTweenLoop(benchmark::State& state) {
  const engine::AnimationCurve position = Curve(), scale = Curve(), rotation = Curve(), alpha = Curve();
  std::vector<Vector3> positions(TWEENS, Vector3(0.0f)), scales(TWEENS, Vector3(1.0f));
  std::vector<engine::Quaternion> rotations(TWEENS, engine::QuaternionIdentity());
  std::vector<engine::Color> colours(TWEENS, engine::Color(1.0f));
  std::vector<float> timers(TWEENS, 0.0f);
  const Vector3 goal(10.0f, 2.0f, 0.0f);
  const engine::Quaternion goalRotation = engine::QuaternionEuler({0.0f, 90.0f, 0.0f});
  const float dt = 1.0f / 72.0f;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    for (int i = 0; i < TWEENS; ++i) {
      timers[i] += dt;
      const float t = engine::Clamp01(timers[i] / 1.0e6f);
      const float p = engine::Clamp01(position.Evaluate(t));
      positions[i] = Vector3(0.0f) + (goal - Vector3(0.0f)) * p;
      const float r = engine::Clamp01(rotation.Evaluate(t));
      rotations[i] = engine::NormalizedRotation(engine::QuaternionIdentity() * (1.0f - r) + goalRotation * r);
      const float s = engine::Clamp01(scale.Evaluate(t));
      scales[i] = Vector3(1.0f) + (Vector3(2.0f) - Vector3(1.0f)) * s;
      const float a = engine::Clamp01(alpha.Evaluate(t));
      colours[i] = engine::Color(1.0f) + (engine::Color(1.0f, 1.0f, 1.0f, 0.0f) - engine::Color(1.0f)) * a;
    }
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(rotations.data());
    benchmark::DoNotOptimize(scales.data());
    benchmark::DoNotOptimize(colours.data());
  });
  Report(state);
}
BENCHMARK(BM_FloorPlainTweenLoop);

// The dispatch's share: the hub's list with as many listeners that do nothing.
void BM_FloorEmptyListenersOfTheHub(benchmark::State& state) {
  std::size_t count = 0;
  {
    const Tweens tweens;
    count = Roadmoor::NarrativeSystemUpdater::Instance()->onUpdate.size();
  }
  bench::TimeEmptyListenerCalls(state, count);
}
BENCHMARK(BM_FloorEmptyListenersOfTheHub);

}  // namespace
