/*
 * Tests the car's speed controller: direct speed requests and changes that run over time, over a
 * distance or up to a marker. A change is begun on a spawned car, the world is stepped, and the
 * test follows the mode, the current speed and the end events counted by Ends. Only one change
 * runs at a time, and beginning another ends it first. The tests also check what reaches the axle
 * followers and the audio parameter, and that bad content is logged once while the car drives on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "ride/CarSpeedController.h"
#include "tests/ride/CarTestSupport.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

using Car::CarSpeedController;
using Car::SpeedValue;
using Car::SpeedValueType;
using Mode = CarSpeedController::SpeedChangeMode;

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

SpeedValue Absolute(float speed) { return {SpeedValueType::Absolute, speed}; }

// The members build on each other in the order they are declared: the world first, then audio and
// road, then the starting marker on that road.
class CarSpeedTest : public ::testing::Test {
 protected:
  // Base speed 10, surface factor 1, feeding "CarSpeed".
  static std::shared_ptr<CarConfig> Config() {
    auto config = CarRide::Config();
    config->globalCarSpeedSoundParam = "CarSpeed";
    return config;
  }

  struct SpeedCar : CarRide::Car {
    CarSpeedController* speed;
  };

  // A car with a speed controller, starting at `start` (base speed 10, surface factor 1).
  template <class Setup>
  SpeedCar Spawn(std::shared_ptr<CarConfig> config, Setup&& setup) {
    SpeedCar made{};
    // The assignment covers only the base part, so the speed pointer set by the callback stays.
    static_cast<CarRide::Car&>(made) =
        ride.SpawnCar("PlayerCar", std::move(config), &start, [&](CarRide::Car& car) {
          made.speed = &car.car->node().AddComponent<CarSpeedController>();
          car.car->_carSpeedController = made.speed;
          setup(car);
        });
    return made;
  }
  SpeedCar Spawn(std::shared_ptr<CarConfig> config = Config()) {
    return Spawn(std::move(config), [](CarRide::Car&) {});
  }

  // Counts each end event of the car's speed controller.
  struct Ends {
    // The delegates hold this object's address, so it must not be copied or moved while the
    // controller can still raise events.
    explicit Ends(CarSpeedController& speed) {
      speed.OnSpeedChangeOverTimeEnd += engine::Delegate<void()>::Keyed(this, [this] { ++overTime; });
      speed.OnSpeedChangeOverDistanceToMarkerEnd +=
          engine::Delegate<void()>::Keyed(this, [this] { ++toMarker; });
      speed.OnSpeedChangeOverDistanceValueEnd +=
          engine::Delegate<void()>::Keyed(this, [this] { ++overDistance; });
    }
    int overTime = 0, toMarker = 0, overDistance = 0;
  };

  engine::testing::HeadlessWorld w{{.headlessStep = 0.05}};
  CarAudio audio{w};
  CarRide ride{w};
  // Points every 10 units along +z: 0, 10, ... 100.
  Spline& main = ride.Straight("Main", Vector3(0), Vector3(0, 0, 10), 11);
  RegisteredSplineMarker& start = CarRide::Mark(CarRide::At(main, 0), "Start");
};

// The flag is global. Resetting it in the destructor keeps it from reaching later spawns and
// tests, even when a test returns early.
struct VrOn {
  VrOn() { VR::OXR::enabled = true; }
  ~VrOn() { VR::OXR::enabled = false; }
};

TEST_F(CarSpeedTest, RequestsCountFromTheCurrentAndTheBaseSpeedFixedAtInitialisation) {
  auto config = Config();
  config->startSpeedValue = SpeedValue();  // RelativeMultiplier 1, counted from 0
  {
    VrOn vr;
    // The start request adds one base speed to 0, so the result shows the base itself: 5 with VR
    // on, 10 without.
    EXPECT_FLOAT_EQ(Spawn(config).speed->CurrentSpeed(), 5.0f);
  }
  const auto car = Spawn(config);
  CarSpeedController& speed = *car.speed;
  EXPECT_FLOAT_EQ(speed.CurrentSpeed(), 10.0f);
  EXPECT_FLOAT_EQ(speed.configBaseSpeed, 10.0f);
  // VR goes on only after the car was initialised, and the base must stay at 10.
  VrOn vr;
  struct Case {
    CarSpeedController::SpeedRequest request;
    float speed;
  };
  // With current and base speed both 10: relative 3 gives 10 + 3 = 13, twice the base is 20, and
  // half the base on top is 10 + 5 = 15. No request means 0. Asking does not change the speed, or
  // the second row would already count from 7.
  for (const Case& c :
       {Case{Absolute(7), 7}, Case{SpeedValue(SpeedValueType::Relative, 3), 13},
        Case{SpeedValue(SpeedValueType::AbsoluteMultiplier, 2), 20},
        Case{SpeedValue(SpeedValueType::RelativeMultiplier, 0.5f), 15}, Case{std::nullopt, 0}}) {
    EXPECT_FLOAT_EQ(speed.GetSpeedValue(c.request), c.speed);
  }
  speed.ChangeSpeed(std::nullopt);
  EXPECT_EQ(speed.CurrentSpeed(), 0.0f);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CarSpeedTest, AChangeOverTimeFollowsGameTimeAndEndsOnItsTarget) {
  const auto car = Spawn();
  CarSpeedController& speed = *car.speed;
  Ends ends(speed);
  speed.BeginSpeedChangeOverTime(Absolute(0), 2.0f);
  EXPECT_EQ(speed.Mode(), Mode::ChangeOverTime);
  EXPECT_FLOAT_EQ(speed.TimeDiff(), 2.0f);

  // Twenty steps of 0.05 seconds are half of the 2 seconds, so the speed falls from 10 to 5. The
  // audio parameter gets the speed as a share of the base speed, here 10.
  for (int frame = 0; frame < 20; ++frame) {
    w.Step();
    EXPECT_FLOAT_EQ(CarAudio::CarSpeed(), speed.CurrentSpeed() / 10.0f);
  }
  EXPECT_NEAR(speed.CurrentSpeed(), 5.0f, 1e-3f);
  EXPECT_NEAR(speed.TimeProgress(), 0.5f, 1e-3f);
  EXPECT_NEAR(car.front->Speed(), 5.0f, 1e-3f);

  // With the time scale at 0 the steps pass no game time, so the change has to stand still.
  engine::Time::SetTimeScale(0.0f);
  w.Step(10);
  EXPECT_NEAR(speed.CurrentSpeed(), 5.0f, 1e-3f);
  engine::Time::SetTimeScale(1.0f);

  w.StepSeconds(1.0);
  // Compared exactly, unlike the values on the way: the end sets the target itself and leaves no
  // rounding from the steps.
  EXPECT_EQ(speed.CurrentSpeed(), 0.0f);
  EXPECT_EQ(speed.Mode(), Mode::None);
  EXPECT_EQ(ends.overTime, 1);
  EXPECT_EQ(speed.FromSpeed(), 0.0f);
  EXPECT_EQ(car.front->Speed(), 0.0f);
}

// Without time to run, a change still waits for the next step; a negative time is no time.
TEST_F(CarSpeedTest, AChangeWithoutDurationEndsInTheNextStepAndAListenerMayBeginTheNext) {
  for (const float duration : {0.0f, -3.0f}) {
    SCOPED_TRACE(duration);
    const auto car = Spawn();
    CarSpeedController& speed = *car.speed;
    Ends ends(speed);
    // Keyed by another object than Ends uses, so both listeners stay. Ends was added first and has
    // already counted when this one runs. The check for 1 limits it to the first end; otherwise
    // each end would begin a further change.
    speed.OnSpeedChangeOverTimeEnd += engine::Delegate<void()>::Keyed(&speed, [&] {
      EXPECT_EQ(speed.Mode(), Mode::None);
      if (ends.overTime == 1) speed.BeginSpeedChangeOverTime(Absolute(20), 1.0f);
    });
    speed.BeginSpeedChangeOverTime(Absolute(4), duration);
    EXPECT_EQ(ends.overTime, 0);
    EXPECT_EQ(speed.CurrentSpeed(), 10.0f);
    w.Step();
    EXPECT_EQ(ends.overTime, 1);
    // The new change starts from 4, so the old target was already in place when the end event was
    // raised.
    EXPECT_EQ(speed.FromSpeed(), 4.0f);
    EXPECT_EQ(speed.Mode(), Mode::ChangeOverTime);
    EXPECT_EQ(speed.ToSpeed(), 20.0f);
    car.car->node().SetActive(false);
  }
}

// Like a time, a distance below 0 is no distance: the change ends in the next step.
TEST_F(CarSpeedTest, AChangeOverNoDistanceEndsInTheNextStep) {
  const auto flat = engine::AnimationCurve::Linear(0, 1, 1, 1);
  for (const float distance : {0.0f, -3.0f}) {
    SCOPED_TRACE(distance);
    const auto car = Spawn();
    CarSpeedController& speed = *car.speed;
    Ends ends(speed);
    speed.BeginSpeedChangeOverDistanceValue(distance, Absolute(3), &flat);
    w.Step();
    EXPECT_EQ(ends.overDistance, 1);
    EXPECT_EQ(speed.Mode(), Mode::None);
    // The target of 3 is not taken. A change over a distance scales the starting speed by its
    // curve, and the flat curve leaves it at 10.
    EXPECT_EQ(speed.CurrentSpeed(), 10.0f);
    EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
    car.car->node().SetActive(false);
  }
}

TEST_F(CarSpeedTest, BeginningAChangeEndsTheRunningOneWithoutItsTarget) {
  const auto car = Spawn();
  CarSpeedController& speed = *car.speed;
  Ends ends(speed);
  speed.BeginSpeedChangeOverTime(Absolute(0), 2.0f);
  w.StepSeconds(1.0);
  const auto flat = engine::AnimationCurve::Linear(0, 1, 1, 1);
  // After one of its 2 seconds the first change stands at 5. Being replaced, it raises its end
  // event but does not jump to its target of 0.
  speed.BeginSpeedChangeOverDistanceValue(10.0f, std::nullopt, &flat);
  EXPECT_EQ(ends.overTime, 1);
  EXPECT_NEAR(speed.CurrentSpeed(), 5.0f, 1e-3f);
  EXPECT_EQ(speed.Mode(), Mode::ChangeOverDistanceValue);
  speed.ChangeSpeed(Absolute(8));
  EXPECT_EQ(ends.overDistance, 1);
  EXPECT_EQ(speed.Mode(), Mode::None);
  EXPECT_EQ(speed.CurrentSpeed(), 8.0f);
  // Nothing is running now, so this must raise no further event: the total stays at one end over
  // time and one over a distance.
  speed.EndSpeedChange(true);
  EXPECT_EQ(ends.overTime + ends.overDistance + ends.toMarker, 2);
}

TEST_F(CarSpeedTest, AChangeToAMarkerStopsShortOfItsTargetUntilTheFrontAxleArrives) {
  const auto linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
  CarRide::Mark(CarRide::At(main, 4), "Stop");
  struct Case {
    float from, to, approached;
  };
  // On the way the speed stays 0.1 short of the target: from 10 to 0 it nears 0.1, and from 5 to 5
  // it nears 4.9. Without that rest a car slowing evenly to 0 over the distance would creep ever
  // slower and not reach the marker.
  for (const Case& c : {Case{10, 0, 0.1f}, Case{5, 5, 4.9f}}) {
    SCOPED_TRACE(c.from);
    const auto car = Spawn();
    CarSpeedController& speed = *car.speed;
    Ends ends(speed);
    speed.ChangeSpeed(Absolute(c.from));
    ASSERT_TRUE(speed.BeginSpeedChangeOverDistanceToMarker(Absolute(c.to), "Stop", &linear));
    EXPECT_EQ(speed.ToSegment(), &CarRide::At(main, 4));
    EXPECT_EQ(speed.FromMarker(), "Main.0");
    // The distance counts from the segment the car stands on, not from the axle. The front axle
    // starts 3.5 along and the marker is at 40, so some progress is there from the beginning.
    EXPECT_FLOAT_EQ(speed.DistanceProgress(), 3.5f / 40.0f);
    float last = speed.CurrentSpeed();
    // The time limit ends the loop if the change never does. The speed is noted before each step,
    // so afterwards it holds the last value before arrival.
    while (speed.Mode() != Mode::None && engine::Time::time() < 60.0) {
      last = speed.CurrentSpeed();
      EXPECT_GE(last, std::min(c.approached, c.from) - 1e-4f);
      w.Step();
    }
    EXPECT_EQ(ends.toMarker, 1);
    EXPECT_NEAR(last, c.approached, 0.05f);
    EXPECT_EQ(speed.CurrentSpeed(), c.to);
    EXPECT_EQ(car.spline->FrontSegment(), &CarRide::At(main, 4));
    car.car->node().SetActive(false);
  }
}

TEST_F(CarSpeedTest, AMarkerThatIsNotAheadChangesNothing) {
  CarRide::Mark(CarRide::At(main, 1), "Behind");
  const auto car = Spawn();
  CarSpeedController& speed = *car.speed;
  Ends ends(speed);
  // At speed 10 the front axle goes from 3.5 to 13.5, past the marker at 10.
  w.StepSeconds(1.0);  // past "Behind"
  speed.BeginSpeedChangeOverTime(Absolute(0), 5.0f);
  // One marker is passed, one is where the car began and one does not exist. All three must be
  // refused before the running change is touched, or its end would be counted.
  for (const char* marker : {"Behind", "Start", "Nowhere"}) {
    EXPECT_FALSE(speed.BeginSpeedChangeOverDistanceToMarker(Absolute(0), marker));
  }
  EXPECT_EQ(speed.Mode(), Mode::ChangeOverTime);
  EXPECT_EQ(speed.ToSpeed(), 0.0f);
  EXPECT_EQ(ends.overTime, 0);
}

// A dip to half way: the speed halves at the middle and is back where it began at the end,
// counted in road travelled, also where the front axle turns off onto another spline.
TEST_F(CarSpeedTest, AChangeOverADistanceFollowsItsCurveAlongTheRoadTravelled) {
  Spline& side = ride.Straight("Side", Vector3(0, 0, 20), Vector3(10, 0, 10), 5);
  CarRide::Mark(CarRide::At(side, 1), "Side");
  ride.Join("Crossing", {&CarRide::At(main, 2), &CarRide::At(side, 0)});
  const engine::AnimationCurve dip({{0, 1}, {0.5f, 0.5f}, {1, 1}});
  for (const bool turnOff : {false, true}) {
    SCOPED_TRACE(turnOff);
    auto config = Config();
    if (turnOff) {
      config->decisionMode = Car::DecisionMode::PopPendingDecision;
      config->decisions = {"Side"};
    }
    const auto car = Spawn(config);
    CarSpeedController& speed = *car.speed;
    Ends ends(speed);
    // The target of 3 is only stored. The speed comes from the curve: 10 at the start, 5 after 15
    // units and 10 again after 30.
    speed.BeginSpeedChangeOverDistanceValue(30.0f, Absolute(3), &dip);
    EXPECT_FLOAT_EQ(speed.ToSpeed(), 3.0f);
    float lowest = speed.CurrentSpeed();
    while (speed.Mode() != Mode::None && engine::Time::time() < 60.0) {
      w.Step();
      lowest = std::min(lowest, speed.CurrentSpeed());
    }
    EXPECT_EQ(ends.overDistance, 1);
    // Near the middle a step covers about 0.25 units, so the lowest speed seen may miss the exact
    // bottom of the dip by a little.
    EXPECT_NEAR(lowest, 5.0f, 0.05f);
    EXPECT_NEAR(speed.CurrentSpeed(), 10.0f, 1e-3f);
    // 3.5 + 30 on the main road, or 16.5 on it and 13.5 on the side road; within a frame.
    EXPECT_EQ(car.front->GetSpline(), turnOff ? &side : &main);
    EXPECT_NEAR(car.front->Position(), turnOff ? 13.5f : 33.5f, 0.5f);
    car.car->node().SetActive(false);
  }
}

TEST_F(CarSpeedTest, TheFollowersGetTheSpeedTimesTheSurfaceOrOnceTheFastForwardSpeed) {
  auto config = Config();
  config->startSurface->speedMultiplier = 0.5f;
  const auto car = Spawn(config);
  w.Step();
  // The surface factor of 0.5 stays out of the controller's own speed and is applied only to what
  // the followers get.
  EXPECT_EQ(car.speed->CurrentSpeed(), 10.0f);
  EXPECT_EQ(car.front->Speed(), 5.0f);
  EXPECT_EQ(car.rear->Speed(), 5.0f);
  car.speed->SetFastForwardNextFrame(true);
  w.Step();
  EXPECT_EQ(car.rear->Speed(), 200.0f);
  // The request is used up by the step that hands out 200.
  EXPECT_FALSE(car.speed->FastForwardNextFrame());
  const float ahead = car.front->Position();
  w.Step();
  // The followers move before the controller writes their new speed. The 200 set in the last step
  // therefore drives this one, 10 units, and only then does 5 take its place.
  EXPECT_FLOAT_EQ(car.front->Position() - ahead, 200.0f * 0.05f);
  EXPECT_EQ(car.front->Speed(), 5.0f);
}

// Bad content keeps the car at its speed, with one error naming it.
TEST_F(CarSpeedTest, NumbersThatAreNotFiniteKeepTheCurrentSpeed) {
  const auto startsAtZero = engine::AnimationCurve::Linear(0, 0, 1, 1);
  struct Case {
    const char* name;
    // Plain function pointers, so the lambdas below cannot capture anything and receive the curve
    // as an argument.
    void (*begin)(CarSpeedController&, const engine::AnimationCurve&);
    Mode running;
  };
  // A bad duration leaves no change running, while a bad target or curve lets the change run
  // without moving the speed. The row with two bad numbers still expects a single error.
  const Case cases[] = {
      {"speed", [](CarSpeedController& s, const auto&) { s.ChangeSpeed(Absolute(NOT_A_NUMBER)); },
       Mode::None},
      {"target",
       [](CarSpeedController& s, const auto&) { s.BeginSpeedChangeOverTime(Absolute(INFINITY), 1); },
       Mode::ChangeOverTime},
      {"duration", [](CarSpeedController& s, const auto&) { s.BeginSpeedChangeOverTime(Absolute(3), NAN); },
       Mode::None},
      {"target and duration",
       [](CarSpeedController& s, const auto&) { s.BeginSpeedChangeOverTime(Absolute(NAN), NAN); }, Mode::None},
      {"curve at 0",
       [](CarSpeedController& s, const auto& curve) {
         // This curve is 0 at its start. The car must keep 10 and not take over that 0. The
         // distance of 50 is far from covered after three steps, so the change is still running.
         s.BeginSpeedChangeOverDistanceValue(50, Absolute(3), &curve);
       },
       Mode::ChangeOverDistanceValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto car = Spawn();
    // Cleared after the spawn, so only errors from the request are counted. The base speed case
    // below clears before its spawn, because its error comes from initialising.
    w.log().Clear();
    c.begin(*car.speed, startsAtZero);
    w.Step(3);
    EXPECT_EQ(car.speed->Mode(), c.running);
    EXPECT_EQ(car.speed->CurrentSpeed(), 10.0f);
    EXPECT_EQ(car.front->Speed(), 10.0f);
    EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(w.log().Matching("PlayerCar").size(), 1u);
    car.car->node().SetActive(false);
  }
  // The start speed is a multiple of the bad base speed: that is the one fault.
  auto config = Config();
  config->baseSpeed = NOT_A_NUMBER;
  w.log().Clear();
  const auto car = Spawn(config);
  // The start request cannot be worked out without a base, so the car stays at the 0 it had
  // before.
  EXPECT_EQ(car.speed->CurrentSpeed(), 0.0f);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(w.log().Matching("has a base speed that is not a number").size(), 1u);
}

// What the car needs of its scene and its audio, missing: one error each as it starts, and
// it drives on.
TEST_F(CarSpeedTest, MissingSurfaceAudioServiceOrGlobalParameterLogOnceAndTheCarDrivesOn) {
  struct Case {
    const char* name;
    void (*spoil)(CarConfig&, CarAudio&);
    const char* line;
  };
  // The audio service is not registered again, so its row must stay last: a later row would log
  // its error as well. The other two rows spoil only a config made fresh for each case.
  const Case cases[] = {
      {"surface", [](CarConfig& c, CarAudio&) { c.startSurface = nullptr; },
       "has no road surface under its front axle"},
      {"parameter", [](CarConfig& c, CarAudio&) { c.globalCarSpeedSoundParam = "Wind"; },
       "[Sound] Global parameter <i>'Wind'</i> does not exist!"},
      {"audio service",
       [](CarConfig&, CarAudio& a) { Tarnwick::Services::ServiceLocator::Instance()->Deregister(*a.sound); },
       "finds no audio service"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto config = Config();
    // Spoiled before the spawn, since these errors are logged as the car starts; the two steps
    // after it must not repeat them.
    c.spoil(*config, audio);
    w.log().Clear();
    const auto car = Spawn(config);
    w.Step(2);
    EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(w.log().Contains(c.line));
    // Without a surface the speed passes on unscaled, as if the factor were 1.
    EXPECT_EQ(car.front->Speed(), 10.0f);
    car.car->node().SetActive(false);
  }
}

}  // namespace
}  // namespace Roadmoor::testing
