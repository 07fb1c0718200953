// A frame of the ride's scenery: 8 flocks of 12 crows flying with a moving car over a
// counting ground, 100 tumbleweeds rolling, blinking and wiggling, 500 curvature objects on
// one iterating updater (one of them per frame) and 200 objects switched by distance from
// the main camera. One iteration is one whole world frame. The floor does the same sums as
// a plain loop over std::vectors in the same binary: the crows' lerps and turns, the
// tumbleweeds' spin and wiggle, one curvature object's sinking and the 200 distance tests;
// a second floor is a world frame of as many empty components, the engine's own share.
// Reported per scenery object, as ground rays and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/EmptyComponentFrame.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/LookAtConstraint.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "framework/updates/Hubs.h"
#include "framework/updates/IteratingUpdater.h"
#include "ride/scenery/CrowFlock.h"
#include "ride/scenery/CrowSystem.h"
#include "ride/scenery/FakeWorldCurvature.h"
#include "ride/scenery/Tumbleweed.h"
#include "ride/scenery/TumbleweedController.h"
#include "ride/scenery/TumbleweedWiggle.h"
#include "ride/tools/ChangeByDistance.h"

namespace {

using engine::Vector3;

// The floor shares these counts with the scene, so both sides of the comparison scale together
// when one is changed.
constexpr int FLOCKS = 8, CROWS = 12, TUMBLEWEEDS = 100, CURVED = 500, SWITCHES = 200;
// 8 * 12 + 100 + 500 + 200 = 896, the divisor behind the "per object" figure.
constexpr int OBJECTS = FLOCKS * CROWS + TUMBLEWEEDS + CURVED + SWITCHES;
// Step length of the floor's sums alone; the scenery gets its time from the world's own step.
constexpr float DELTA = 1.0f / 72.0f;

// A flat ground at height 0 that counts the rays cast at it.
class CountingGround final : public engine::Collider {
 public:
  // Mutable because the ray test that raises it is const.
  mutable long rays = 0;

 protected:
  bool RaycastLocal(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                    Vector3& localNormal) const override {
    ++rays;
    // A level or rising ray, or one starting at or below the ground, misses. This also keeps a
    // zero out of the division below.
    if (direction.y >= 0.0f || origin.y <= 0.0f) return false;
    // Distance along the ray: from height 20, straight down gives 20, and a direction whose y is
    // -0.5 gives 40.
    distance = origin.y / -direction.y;
    localNormal = Vector3(0, 1, 0);
    // Distance and normal are already written when the hit lies beyond maxDistance, so only the
    // return value tells a hit from a miss.
    return distance <= maxDistance;
  }
};

// Fills the component's fields while its node is inactive, so it first becomes active with them
// set. The whole node is switched off and on, including components added to it earlier, and it
// ends up active whatever its state was before.
template <class T, class Setup>
T& AddAwake(engine::Node& node, Setup&& setup) {
  node.SetActive(false);
  T& component = node.AddComponent<T>();
  setup(component);
  node.SetActive(true);
  return component;
}

struct Scenery {
  Scenery() {
    engine::Log::SetStderrEnabled(false);
    world.CreateWith<Roadmoor::UpdateManager>("UpdateManager");
    engine::Node& ride = world.CreateNode("GameManager");
    // Kept inactive until the manager's references are filled in, as the parts it points to are
    // added one by one.
    ride.SetActive(false);
    auto& live = ride.AddComponent<Roadmoor::AssetRegistrationAccess>();
    auto& integrity = ride.AddComponent<Roadmoor::AssetRegistrationAccess>();
    auto& hub = ride.AddComponent<Roadmoor::NarrativeSystemManager>();
    auto& root = ride.AddComponent<Roadmoor::GameManager>();
    root.assetRegistrationAccess = &live;
    root.assetRegistrationAccessIntegrityCheck = &integrity;
    root.narrativeSystemManager = &hub;
    auto& cameras = ride.AddComponent<Roadmoor::CameraManager>();
    root.cameraManager = &cameras;
    ride.SetActive(true);
    camera = &world.CreateNode("Camera");
    camera->AddComponent<engine::Camera>();
    cameras.registeredMainCamera = &camera->AddComponent<Roadmoor::RegisteredCamera>();
    world.CreateWith<Roadmoor::NarrativeSystemUpdater>("NarrativeHub");
    world.CreateWith<Roadmoor::IteratingUpdater>("Iterating");
    ground = &world.CreateWith<CountingGround>("Ground");
    car = &world.CreateNode("Car");
    // Needs the car made above: the crow system's root takes it as its moving root.
    Crows();
    Tumbleweeds();
    for (int i = 0; i < CURVED; ++i) {
      engine::Node& far = world.CreateNode("Far");
      // Spread along z from 1000 to 20960, so the distances to the camera differ widely from
      // object to object.
      far.SetPosition(Vector3(0, 5, 1000.0f + 40.0f * static_cast<float>(i)));
      far.AddComponent<Roadmoor::FakeWorldCurvature>();
    }
    for (int i = 0; i < SWITCHES; ++i) {
      engine::Node& node = world.CreateNode("Switch");
      // A grid of 20 by 10 nodes, 3 apart: node 45 stands at x 15, z 6.
      node.SetPosition(Vector3(static_cast<float>(i % 20) * 3.0f, 0, static_cast<float>(i / 20) * 3.0f));
      engine::Node& lamp = world.CreateNode("Lamp", &node);
      AddAwake<Roadmoor::ChangeByDistance>(node, [&](Roadmoor::ChangeByDistance& c) { c.targetSceneNodes = {&lamp}; });
    }
    // Past the tumbleweeds' start delays (up to 2 s): the frames timed are the steady ones,
    // every routine that starts them finished and gone.
    world.StepSeconds(2.5);
  }

  // Builds the flocks under one inactive parent and activates it last, when the system has its
  // root and crow transform and every crow is in place.
  void Crows() {
    engine::Node& node = world.CreateNode("Crows");
    node.SetActive(false);
    auto& root = world.CreateNode("Root", &node).AddComponent<Roadmoor::CrowSystemRoot>();
    root.movingRoot = car;
    engine::Node& crowTransform = world.CreateNode("CrowTransform", &node);
    for (int f = 0; f < FLOCKS; ++f) {
      engine::Node& flock = world.CreateNode("Flock", &node);
      // Flocks hang 8 apart at height 20, above the counting ground, so that rays cast downwards
      // from them can hit it.
      flock.SetPosition(Vector3(static_cast<float>(f) * 8.0f, 20.0f, 5.0f));
      flock.AddComponent<Roadmoor::CrowFlock>().groundMask = 1;
      for (int c = 0; c < CROWS; ++c) {
        engine::Node& crow = world.CreateNode("Crow", &flock);
        // Four crows across and three rows up: crow 6 sits at (2, 1, 0) within its flock.
        crow.SetLocalPosition(Vector3(static_cast<float>(c % 4), static_cast<float>(c / 4), 0.0f));
        crow.AddComponent<Roadmoor::Crow>();
      }
    }
    auto& system = node.AddComponent<Roadmoor::CrowSystem>();
    system.root = &root;
    system.crowTransform = &crowTransform;
    node.SetActive(true);
  }

  // Each weed is a parent with the animator and controller, and a spinner child with the rotation,
  // constraint, wiggle and tumbleweed parts. The constraint and animator are made first because
  // the wiggle and tumbleweed are handed pointers to them.
  void Tumbleweeds() {
    for (int i = 0; i < TUMBLEWEEDS; ++i) {
      engine::Node& weed = world.CreateNode("Tumbleweed");
      weed.SetPosition(Vector3(static_cast<float>(i), 0, 30));
      auto& animator = weed.AddComponent<engine::Animator>();
      animator.SetRuntimeAnimatorController(eyes);
      animator.SetEnabled(false);
      engine::Node& spinner = world.CreateNode("Spinner", &weed);
      spinner.AddComponent<Roadmoor::RandomizeRotation>();
      weed.AddComponent<Roadmoor::TumbleweedController>();
      auto& constraint = spinner.AddComponent<engine::LookAtConstraint>();
      AddAwake<Roadmoor::TumbleweedWiggle>(spinner, [&](Roadmoor::TumbleweedWiggle& w) { w.target = &constraint; });
      AddAwake<Roadmoor::Tumbleweed>(spinner, [&](Roadmoor::Tumbleweed& t) { t.eyeAnimator = &animator; });
    }
  }

  // Declared before the other members, so it is built first and destroyed last; the node pointers
  // below refer to things it created.
  engine::testing::HeadlessWorld world;
  // One controller shared by all the tumbleweeds' animators. As a member initializer it is ready
  // before the constructor body calls Tumbleweeds().
  engine::AnimatorControllerPtr eyes = [] {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"blink", engine::AnimatorControllerParameterType::Trigger},
                              {"OpenEye", engine::AnimatorControllerParameterType::Trigger}};
    return controller;
  }();
  engine::Node* camera = nullptr;
  engine::Node* car = nullptr;
  CountingGround* ground = nullptr;
};

// Rate and invert together give time divided by (iterations * OBJECTS), that is seconds per
// object: a frame of 896 microseconds reports as one microsecond.
void Report(benchmark::State& state, double rays) {
  state.counters["per object"] = benchmark::Counter(static_cast<double>(state.iterations()) * OBJECTS,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rays/frame"] = rays;
}

void BM_SceneryFrame(benchmark::State& state) {
  Scenery scenery;
  long frame = 0;
  auto step = [&] {
    // The car advances 0.3 a frame and jumps back to 0 on every thousandth, so z stays between 0
    // and 299.7 however many iterations run.
    scenery.car->SetPosition(Vector3(0, 0, static_cast<float>(++frame % 1000) * 0.3f));
    // The camera rides with the car, so its distances to the switches and far objects change from
    // frame to frame.
    scenery.camera->SetPosition(scenery.car->position());
    scenery.world.Step();
  };
  // Read after the constructor has run its 2.5 seconds, so the rays of the settling frames stay
  // out of the figure.
  const long raysBefore = scenery.ground->rays;
  bench::TimeSteadySteps(state, "allocs/frame", step);
  // One more than the timed iterations, because TimeSteadySteps also runs an untimed warm-up step
  // whose rays are counted: 99 iterations mean 100 frames.
  Report(state, static_cast<double>(scenery.ground->rays - raysBefore) / static_cast<double>(state.iterations() + 1));
}
BENCHMARK(BM_SceneryFrame);

// The same sums over plain lists.
void BM_SceneryFloor(benchmark::State& state) {
  struct Bird {
    Vector3 position, target;
    engine::Quaternion rotation;
  };
  std::vector<Bird> birds(FLOCKS * CROWS);
  for (std::size_t i = 0; i < birds.size(); ++i) birds[i] = {Vector3(0), Vector3(static_cast<float>(i), 20, 5), {}};
  std::vector<Vector3> spin(TUMBLEWEEDS, Vector3(0)), wiggle(TUMBLEWEEDS, Vector3(0));
  std::vector<engine::Quaternion> turns(TUMBLEWEEDS, engine::QuaternionIdentity());
  std::vector<Vector3> far(CURVED), switches(SWITCHES);
  for (int i = 0; i < CURVED; ++i) far[static_cast<std::size_t>(i)] = Vector3(0, 5, 1000.0f + 40.0f * static_cast<float>(i));
  for (int i = 0; i < SWITCHES; ++i)
    switches[static_cast<std::size_t>(i)] = Vector3(static_cast<float>(i % 20) * 3.0f, 0, static_cast<float>(i / 20) * 3.0f);
  std::vector<char> on(SWITCHES, 0);
  long frame = 0;
  std::size_t turn = 0;
  auto step = [&] {
    const Vector3 camera(0, 0, static_cast<float>(++frame % 1000) * 0.3f);
    const engine::Vector3 left(-1, 0, 0), forward(0, 0, 1);
    for (Bird& b : birds) {
      // Turns the offset to the target into the bird's own axes, from which the bank and pitch
      // below are taken.
      const Vector3 local = glm::inverse(b.rotation) * (b.target - b.position);
      // Climbing closes the height gap five times as fast as sinking.
      const float k = b.target.y > b.position.y ? 5.0f : 1.0f;
      // Each axis covers its own fraction of the gap. From height 0 to a target at 20, the first
      // step climbs 20 * 5/72, about 1.39; the cap at 1 would stop a long step from overshooting.
      b.position += (b.target - b.position) * Vector3(DELTA, std::min(k * DELTA, 1.0f), DELTA);
      // Multiplying by its own absolute value squares the offset but keeps its sign: 0.5 to the
      // side banks -18.75 degrees, and 1 or more the full -75.
      const float c = std::clamp(local.x, -1.0f, 1.0f);
      b.rotation = b.rotation * glm::angleAxis(glm::radians(-75.0f * c * std::fabs(c)), forward) *
                   glm::angleAxis(glm::radians(std::clamp(std::fabs(local.x) * 15.0f, -90.0f, 90.0f)), left) *
                   glm::angleAxis(glm::radians(std::clamp(local.y * 15.0f, -90.0f, 90.0f)), left);
    }
    for (std::size_t i = 0; i < spin.size(); ++i) {
      turns[i] = turns[i] * glm::angleAxis(glm::radians(100.0f * DELTA), Vector3(0, 1, 0));
      // Eases towards the goal by a fixed share of what remains, so the steps shrink as it gets
      // close.
      spin[i] += (Vector3(0.1f) - spin[i]) * DELTA;
      wiggle[i] += (Vector3(0.05f) - wiggle[i]) * DELTA;
    }
    // One object a step, as on the iterating updater; the index wraps, so each comes round once in
    // 500 steps.
    const Vector3& object = far[turn];
    turn = (turn + 1) % far.size();
    // 0 up to a distance of 2000 and 1 from 18000 on. At about 10000, t is 0.5 and the object
    // sinks 0.25 * 16000 = 4000.
    const float t = std::clamp((glm::distance(camera, object) - 2000.0f) / 16000.0f, 0.0f, 1.0f);
    benchmark::DoNotOptimize(object.y - t * t * 16000.0f);
    for (std::size_t i = 0; i < switches.size(); ++i) {
      const Vector3 way = switches[i] - camera;
      // Compares squares to spare the root, 100 standing for a range of 10. With the camera at the
      // origin, a switch at (6, 0, 6) gives 72 and is inside, one at (9, 0, 6) gives 117 and is
      // not.
      const char inside = glm::dot(way, way) < 100.0f;
      if (inside != on[i]) on[i] = inside;
    }
    benchmark::DoNotOptimize(birds.data());
    benchmark::DoNotOptimize(on.data());
  };
  bench::TimeSteadySteps(state, "allocs/frame", step);
  Report(state, 0.0);
}
BENCHMARK(BM_SceneryFloor);

// The engine's share: a world frame of as many empty components.
void BM_FloorEmptyComponentsOfTheScenery(benchmark::State& state) {
  std::size_t count = 0;
  {
    // Lives only in this block: the count is read from the current world while the scenery still
    // exists, and that world is gone before the empty one is made.
    const Scenery scenery;
    count = bench::ComponentCount();
  }
  bench::TimeEmptyComponentFrames(state, count);
}
BENCHMARK(BM_FloorEmptyComponentsOfTheScenery);

}  // namespace
