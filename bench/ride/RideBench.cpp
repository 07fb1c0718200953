// 50 cars driving a generated road: a highway of 400 points 5 units apart, each point a
// junction with a short side road whose second point carries a marker, every tenth highway
// point marked too, and a loop from near the end back to the start. One iteration is one
// frame of every car's whole step: the spline step (both axles, arrivals, branch filters
// and choices, the distance fix), the speed step (half the cars in a change over time, half
// in one over a distance, the speed through the surface to the axles), the body and
// steering wheel, the engine sound, and the narrative events of the markers drained. The
// floor is the same number of follower pairs advanced bare on the same road (the toolkit's
// own junction rule, no car logic), in the same binary. Reported per car step, per control
// point passed, and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Log.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineControlPoint.h"
#include "engine/splines/SplineFollower.h"
#include "engine/splines/SplineJunction.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "ride/RegisteredCarController.h"

namespace {

using engine::Vector3;
using engine::splines::Spline;
using engine::splines::SplineControlPoint;
using engine::splines::SplineFollower;
using Roadmoor::Car::RegisteredSplineMarker;

constexpr int CARS = 50;
constexpr int POINTS = 400;
constexpr float SPACING = 5.0f;
constexpr float DELTA = 1.0f / 72.0f;
constexpr float SPEED = 72.0f;  // a unit a frame
// Both axles of every car pass a highway point every SPACING frames.
constexpr double POINTS_PER_FRAME = 2.0 * CARS / SPACING;

template <class T, class Setup>
T& AddBeforeWaking(engine::Node& node, Setup&& setup) {
  node.SetActive(false);
  T& component = node.AddComponent<T>();
  setup(component);
  node.SetActive(true);
  return component;
}

class Network {
 public:
  Network() {
    engine::Log::SetStderrEnabled(false);
    engine::Node& rootNode = world.CreateNode("GameManager");
    rootNode.SetActive(false);
    auto& live = rootNode.AddComponent<Roadmoor::AssetRegistrationAccess>();
    auto& integrity = rootNode.AddComponent<Roadmoor::AssetRegistrationAccess>();
    hub = &rootNode.AddComponent<Roadmoor::NarrativeSystemManager>();
    auto& root = rootNode.AddComponent<Roadmoor::GameManager>();
    root.assetRegistrationAccess = &live;
    root.assetRegistrationAccessIntegrityCheck = &integrity;
    root.narrativeSystemManager = hub;
    rootNode.SetActive(true);
    world.Step();

    highway = &Road(
        "Highway", [](int i) { return Vector3(0, 0, SPACING * static_cast<float>(i)); }, POINTS);
    for (int i = 0; i < POINTS; ++i) {
      const float side = i % 2 ? 1.0f : -1.0f;
      const Vector3 from(0, 0, SPACING * static_cast<float>(i));
      Spline& branch = Road(
          "Side" + std::to_string(i), [&](int k) { return from + Vector3(side, 0, 1) * (3.0f * k); }, 3);
      Mark(At(branch, 1), "S");
      if (i % 10 == 0) Mark(At(*highway, i), "M" + std::to_string(i / 10));
      AddBeforeWaking<engine::splines::SplineJunction>(world.CreateNode("Junction"), [&](auto& junction) {
        junction._controlPoints = {&At(*highway, i).node(), &At(branch, 0).node()};
      });
    }
    loopBegin = &Mark(At(*highway, 1), "LoopBegin");
    loopEnd = &Mark(At(*highway, POINTS - 3), "LoopEnd");
  }

  static SplineControlPoint& At(Spline& spline, int i) {
    return *spline.ControlPoints()[static_cast<std::size_t>(i)];
  }

  template <class Place>
  Spline& Road(const std::string& name, Place place, int count) {
    engine::Node& node = world.CreateNode(name);
    auto& spline = node.AddComponent<Spline>();
    for (int i = 0; i < count; ++i) {
      engine::Node& point = world.CreateNode(name + "." + std::to_string(i), &node);
      point.SetPosition(place(i));
      point.AddComponent<SplineControlPoint>();
    }
    return spline;
  }
  static RegisteredSplineMarker& Mark(SplineControlPoint& point, const std::string& name) {
    return AddBeforeWaking<RegisteredSplineMarker>(point.node(), [&](auto& m) { m._markerName = name; });
  }

  // A follower pair's start along the highway, spread over its length.
  static int StartPoint(int car) { return 2 + car * (POINTS - 10) / CARS; }

  engine::testing::HeadlessWorld world;
  Roadmoor::NarrativeSystemManager* hub = nullptr;
  Spline* highway = nullptr;
  RegisteredSplineMarker* loopBegin = nullptr;
  RegisteredSplineMarker* loopEnd = nullptr;
};

void Report(benchmark::State& state, std::size_t allocationsBefore) {
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                         static_cast<double>(state.iterations()));
  state.counters["per car step"] =
      benchmark::Counter(CARS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["per point passed"] = benchmark::Counter(
      POINTS_PER_FRAME, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CarSteps(benchmark::State& state) {
  Network network;
  auto config = std::make_shared<Roadmoor::Car::CarConfig>();
  config->startSurface = std::make_shared<Roadmoor::Car::RoadSurface>();
  config->startSurface->speedMultiplier = 1.0f;
  config->decisionMode = Roadmoor::Car::DecisionMode::PopPendingDecision;
  config->baseSpeed = SPEED;
  config->steeringWheelRotationAxis = Vector3(0, 0, 1);
  config->carEngineEmitterName = "Engine";
  config->carEngineSoundEvent = "event:/Car/Engine";
  config->globalCarSpeedSoundParam = "CarSpeed";
  // The audio service with the engine's emitter and a bank of the engine and the parameter.
  engine::Node& services = network.world.CreateNode("Services");
  auto& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
  auto& sound = services.AddComponent<Roadmoor::SoundService>();
  sound._emitterConfig = std::make_shared<Roadmoor::SoundService_EmitterConfig>();
  network.world.CreateNode("Engine", &services).AddComponent<engine::audio::SoundEventEmitter>();
  sound.Emitters().AddEmittersFromHierarchy(services);
  locator.Register(sound);
  engine::audio::AudioRuntime::Instance().LoadBankFromText("Car", R"({"buses": ["bus:/"],
    "events": [{"path": "event:/Car/Engine", "bus": "bus:/"}],
    "globalParameters": [{"name": "CarSpeed", "min": 0, "max": 100}]})");
  const auto flat = engine::AnimationCurve::Linear(0, 1, 1, 1);
  std::vector<Roadmoor::Car::RegisteredCarController*> cars;
  for (int i = 0; i < CARS; ++i) {
    engine::Node& node = network.world.CreateNode("Car" + std::to_string(i));
    node.SetActive(false);
    auto& car = node.AddComponent<Roadmoor::Car::RegisteredCarController>();
    auto& spline = node.AddComponent<Roadmoor::Car::CarSplineController>();
    auto& front = network.world.CreateNode("Front", &node).AddComponent<SplineFollower>();
    auto& rear = network.world.CreateNode("Rear", &node).AddComponent<SplineFollower>();
    for (SplineFollower* follower : {&front, &rear}) follower->SetSpline(network.highway);
    front.SetSpeed(SPEED);
    car._config = config;
    car._autoInit = true;
    car._carSplineController = &spline;
    auto& speed = node.AddComponent<Roadmoor::Car::CarSpeedController>();
    auto& model = node.AddComponent<Roadmoor::Car::CarModelController>();
    model._carModel = &network.world.CreateNode("Body", &node);
    model._steeringWheel = &network.world.CreateNode("SteeringWheel", model._carModel.Get());
    car._carSpeedController = &speed;
    car._carModelController = &model;
    car._carSoundController = &node.AddComponent<Roadmoor::CarSoundController>();
    spline._frontController = &front;
    spline._rearController = &rear;
    spline._frontBranchSelector = &node.AddComponent<Roadmoor::Car::FrontBranchSelector>();
    spline._rearBranchSelector = &node.AddComponent<Roadmoor::Car::RearBranchSelector>();
    spline._startSplineMarker =
        &Network::Mark(Network::At(*network.highway, Network::StartPoint(i)), "Start" + std::to_string(i));
    spline._loopBeginMarker = network.loopBegin;
    spline._loopEndMarker = network.loopEnd;
    node.SetActive(true);
    // Changes that never end in the run and keep the speed.
    if (i % 2)
      speed.BeginSpeedChangeOverTime(
          Roadmoor::Car::SpeedValue(Roadmoor::Car::SpeedValueType::Absolute, SPEED), 1e9f);
    else
      speed.BeginSpeedChangeOverDistanceValue(1e9f, std::nullopt, &flat);
    cars.push_back(&car);
  }
  auto frame = [&] {
    for (auto* car : cars) car->UpdateControllers();
    network.hub->eventSystem.ProcessEvents();
  };
  // Every car once round the loop: every name and list has been met.
  for (int i = 0; i < POINTS * 6; ++i) frame();

  const auto allocations = bench::AllocationCount();
  for (auto _ : state) frame();
  Report(state, allocations);
}
BENCHMARK(BM_CarSteps);

// The floor: the same follower pairs, each under a node of its own as a car's axles are,
// advanced bare and put back at the start near the end.
void BM_BareFollowersFloor(benchmark::State& state) {
  Network network;
  std::vector<SplineFollower*> followers;
  const float restart = SPACING * 1.0f;
  const float end = SPACING * static_cast<float>(POINTS - 3);
  for (int i = 0; i < CARS; ++i) {
    engine::Node& pair = network.world.CreateNode("Pair" + std::to_string(i));
    for (const float offset : {3.5f, 0.0f}) {
      auto& follower = network.world.CreateNode("Follower", &pair).AddComponent<SplineFollower>();
      follower.SetSpline(network.highway);
      follower.SetPosition(SPACING * static_cast<float>(Network::StartPoint(i)) + offset);
      follower.SetSpeed(SPEED);
      follower.Pause();
      followers.push_back(&follower);
    }
  }
  auto frame = [&] {
    for (SplineFollower* follower : followers) {
      follower->Advance(DELTA);
      if (follower->GetSpline() != network.highway || follower->Position() >= end) {
        follower->SetSpline(network.highway);
        follower->SetPosition(restart);
      }
    }
  };
  for (int i = 0; i < POINTS * 6; ++i) frame();

  const auto allocations = bench::AllocationCount();
  for (auto _ : state) frame();
  Report(state, allocations);
}
BENCHMARK(BM_BareFollowersFloor);

}  // namespace
