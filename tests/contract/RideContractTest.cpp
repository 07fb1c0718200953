// What the cars, the splines and the ride's world give the presentation, puzzles and node
// library: one row per promise that the ride's own tests leave unshown.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "ride/CarSpeedController.h"
#include "tests/ride/CarTestSupport.h"

namespace Roadmoor::testing {
namespace {

using Car::CarSpeedController;
using Car::SpeedValue;
using Car::SpeedValueType;

// A ride with the audio service and a road of points every 10 units along +z, "Start" on
// the first.
struct Road {
  explicit Road(engine::testing::HeadlessWorld& world) : audio(world), ride(world) {}

  CarRide::Car Spawn(CarSpeedController** speed = nullptr) {
    return ride.SpawnCar("PlayerCar", CarRide::Config(), &start, [&](CarRide::Car& car) {
      auto& controller = car.car->node().AddComponent<CarSpeedController>();
      car.car->_carSpeedController = &controller;
      if (speed) *speed = &controller;
    });
  }

  CarAudio audio;
  CarRide ride;
  Spline& main = ride.Straight("Main", Vector3(0), Vector3(0, 0, 10), 6);
  RegisteredSplineMarker& start = CarRide::Mark(CarRide::At(main, 0), "Start");
};

// CarSplineController.JumpTo: both axles jump at the car's next update, not at the call.
void JumpAtTheNextUpdate(engine::testing::HeadlessWorld& world) {
  Road road(world);
  const CarRide::Car car = road.Spawn();
  const float rear = car.rear->Position();
  car.spline->JumpTo(&CarRide::Mark(CarRide::At(road.main, 3), "Far"));
  EXPECT_EQ(car.rear->Position(), rear);
  world.Step();
  EXPECT_FLOAT_EQ(car.rear->Position(), 30.0f);
}

// RegisteredSplineMarker: found under its marker name; TryInit binds once, so a control
// point that comes later is not taken.
void MarkerBindsOnce(engine::testing::HeadlessWorld& world) {
  Road road(world);
  engine::Node& bare = world.CreateNode("Post");
  auto& marker = AddBeforeWaking<RegisteredSplineMarker>(bare, [](auto& m) { m._markerName = "Milestone"; });
  EXPECT_TRUE(world.log().Contains("No attached spline segment component found!"));
  EXPECT_EQ(GameManager::FindAsset<RegisteredSplineMarker>("Milestone").Get(), &marker);
  EXPECT_FALSE(GameManager::FindAsset<RegisteredSplineMarker>("Post"));
  bare.AddComponent<engine::splines::SplineControlPoint>();
  marker.TryInit();
  EXPECT_EQ(marker.SplineSegment(), nullptr);
}

// CarSpeedController.EndSpeedChange: ends the running change, with or without its target,
// and raises that mode's end event; with nothing running it raises none.
void EndSpeedChangeRaisesTheRunningModesEvent(engine::testing::HeadlessWorld& world) {
  Road road(world);
  CarSpeedController* speed = nullptr;
  road.Spawn(&speed);
  int overTime = 0, overDistance = 0;
  speed->OnSpeedChangeOverTimeEnd += engine::Delegate<void()>::Keyed(&road, [&] { ++overTime; });
  speed->OnSpeedChangeOverDistanceValueEnd += engine::Delegate<void()>::Keyed(&road, [&] { ++overDistance; });
  const auto flat = engine::AnimationCurve::Linear(0, 1, 1, 1);
  struct Case {
    bool overADistance;
    bool apply;
    float speedAfter;
  };
  for (const Case& c : {Case{false, false, 5.0f}, Case{false, true, 0.0f}, Case{true, false, 10.0f},
                        Case{true, true, 4.0f}}) {
    SCOPED_TRACE(std::string(c.overADistance ? "over a distance" : "over time") + (c.apply ? ", applied" : ""));
    speed->ChangeSpeed(SpeedValue{SpeedValueType::Absolute, 10.0f});
    if (c.overADistance) {
      speed->BeginSpeedChangeOverDistanceValue(1000.0f, SpeedValue{SpeedValueType::Absolute, 4.0f}, &flat);
    } else {
      speed->BeginSpeedChangeOverTime(SpeedValue{SpeedValueType::Absolute, 0.0f}, 2.0f);
      world.StepSeconds(1.0);
    }
    const int timeBefore = overTime, distanceBefore = overDistance;
    speed->EndSpeedChange(c.apply);
    EXPECT_NEAR(speed->CurrentSpeed(), c.speedAfter, 1e-3f);
    EXPECT_EQ(overTime - timeBefore, c.overADistance ? 0 : 1);
    EXPECT_EQ(overDistance - distanceBefore, c.overADistance ? 1 : 0);
    speed->EndSpeedChange(true);
    EXPECT_EQ(overTime - timeBefore + overDistance - distanceBefore, 1) << "nothing was running";
  }
}

struct Line {
  const char* name;
  void (*check)(engine::testing::HeadlessWorld&);
};

const Line LINES[] = {
    {"CarSplineController_JumpToAtTheNextUpdate", JumpAtTheNextUpdate},
    {"RegisteredSplineMarker_FoundByMarkerNameAndBoundOnce", MarkerBindsOnce},
    {"CarSpeedController_EndSpeedChangeRaisesTheRunningModesEvent", EndSpeedChangeRaisesTheRunningModesEvent},
};

class RideContract : public ::testing::TestWithParam<Line> {};

TEST_P(RideContract, Holds) {
  engine::testing::HeadlessWorld world{{.headlessStep = 0.05}};
  GetParam().check(world);
}

INSTANTIATE_TEST_SUITE_P(Lines, RideContract, ::testing::ValuesIn(LINES),
                         [](const ::testing::TestParamInfo<Line>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Roadmoor::testing
