/*
 * Tests how a car runs its sub-controllers and how the car manager finds, pauses and resumes cars,
 * plus the simpler traffic cars that only switch a spline follower on and off. Cars are spawned on
 * one straight road through CarRide, whose setup callback changes a car before it initialises. The
 * world then advances in steps of 0.05 seconds, and the tests compare axle positions, play states,
 * log entries and the order of calls noted in a shared trace.
 */
#include <gtest/gtest.h>

#include "ride/CarManager.h"
#include "ride/RegisteredNPCCarController.h"
#include "tests/ride/CarTestSupport.h"

namespace Roadmoor::testing {
namespace {

using PlayState = CarSplineController::PlayState;

class CarTest : public ::testing::Test {
 protected:
  // The player car's name is set before the manager wakes; GetCar() falls back on it when it is
  // asked for an empty name.
  CarTest() {
    cars = &AddBeforeWaking<Car::CarManager>(w.CreateNode("Cars"),
                                             [](Car::CarManager& m) { m.SetPlayerCarName("PlayerCar"); });
  }

  // Outlives the world: parts de-initialise as it goes.
  Trace trace;
  engine::testing::HeadlessWorld w{{.headlessStep = 0.05}};
  CarRide ride{w};
  Spline& main = ride.Straight("Main", Vector3(0), Vector3(0, 0, 10), 6);
  RegisteredSplineMarker& start = CarRide::Mark(CarRide::At(main, 0), "Start");
  Car::CarManager* cars = nullptr;
};

TEST_F(CarTest, CarsAreFoundByNameAndAnEmptyNameIsThePlayersCar) {
  const auto player = ride.SpawnCar("PlayerCar", CarRide::Config(), &start);
  // Two cars share this name, and the lookup is expected to give the one spawned first.
  const auto first = ride.SpawnCar("Truck", CarRide::Config(), &start);
  ride.SpawnCar("Truck", CarRide::Config(), &start);
  struct Case {
    std::string_view name;
    bool logError;
    RegisteredCarController* found;
    bool logged;
  };
  // The first two rows differ in the view itself: a default one has no data pointer, while ""
  // points at an empty text. Both mean the player's car. "Ghost" is asked for twice to show that a
  // failed search logs only when told to.
  for (const Case& c : {Case{{}, true, player.car, false}, Case{"", true, player.car, false},
                        Case{"Truck", true, first.car, false}, Case{"Ghost", false, nullptr, false},
                        Case{"Ghost", true, nullptr, true}}) {
    SCOPED_TRACE(std::string(c.name));
    w.log().Clear();
    EXPECT_EQ(cars->GetCar(c.name, c.logError), c.found);
    EXPECT_EQ(w.log().entries.size(), c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_TRUE(w.log().Contains("Car controller with name 'Ghost' not found!"));
    }
  }
}

// The sub-controllers start, step and stop in list order, a missing one skipped; a car that
// was switched off and on again stays stopped.
TEST_F(CarTest, SubControllersRunInListOrderAndAreNeverStartedTwice) {
  auto part = [&](auto& component, const char* name) {
    component.trace = &trace;
    component.name = name;
  };
  const auto car = ride.SpawnCar("PlayerCar", CarRide::Config(), &start, [&](CarRide::Car& made) {
    engine::Node& node = made.car->node();
    auto& speed = node.AddComponent<RecordingSpeed>();
    auto& sound = node.AddComponent<RecordingSound>();
    part(speed, "speed");
    part(sound, "sound");
    made.car->_carSpeedController = &speed;
    made.car->_carSoundController = &sound;
  });
  ASSERT_EQ(car.car->subControllers.size(), 4u);
  // No controller was set for this place, so the list holds an empty entry that starting, stepping
  // and stopping have to pass over.
  EXPECT_FALSE(car.car->subControllers[2]);
  EXPECT_EQ(car.car->SplineController(), car.spline);
  EXPECT_EQ(car.spline->MasterController(), car.car);
  EXPECT_EQ(car.spline->Config(), car.car->Config());
  EXPECT_EQ(trace, (Trace{"speed init", "sound init"}));

  trace.clear();
  w.Step();
  EXPECT_EQ(trace, (Trace{"speed update", "sound update"}));
  EXPECT_GT(car.front->Position(), 3.5f);

  trace.clear();
  car.car->SetEnabled(false);
  // The two steps while disabled must leave nothing in the trace after the "deinit" entries.
  w.Step(2);
  EXPECT_EQ(trace, (Trace{"speed deinit", "sound deinit"}));
  const float stood = car.front->Position();

  trace.clear();
  car.car->SetEnabled(true);
  w.Step();
  EXPECT_EQ(trace, (Trace{"speed update", "sound update"}));
  // Not initialised again, but stepped again.
  EXPECT_GT(car.front->Position(), stood);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CarTest, WithoutAutoUpdateOrAutoInitNothingDrivesTheCar) {
  const auto idle = ride.SpawnCar("Idle", CarRide::Config(), &start, [](CarRide::Car& made) {
    // With both switches off, the three steps below neither place nor move the car. The calls by
    // hand then do one of each: initialising puts the front axle at 3.5, and one update adds 10 *
    // 0.05 = 0.5.
    made.car->_autoInit = made.car->_autoUpdate = false;
  });
  w.Step(3);
  EXPECT_EQ(idle.front->Position(), 0.0f);
  idle.car->InitControllers();
  idle.car->UpdateControllers();
  EXPECT_FLOAT_EQ(idle.front->Position(), 3.5f + 0.5f);
}

TEST_F(CarTest, AHardPauseHoldsEveryCarAndResumingLetsEveryOneDrive) {
  const auto player = ride.SpawnCar("PlayerCar", CarRide::Config(), &start);
  const auto stopped = ride.SpawnCar("Stopped", CarRide::Config(), &start);
  // A car without a spline controller stays among the manager's cars, so pausing and resuming must
  // cope with a null one.
  const auto bodyOnly = ride.SpawnCar("BodyOnly", CarRide::Config(), &start,
                                      [](CarRide::Car& made) { made.car->_carSplineController = nullptr; });
  // A stop does not survive the pause: this car goes from stopped to paused, and resuming sets it
  // playing like the others.
  stopped.spline->Stop();
  cars->OnPause();
  EXPECT_EQ(player.spline->CurrentPlayState(), PlayState::Paused);
  EXPECT_EQ(stopped.spline->CurrentPlayState(), PlayState::Paused);
  const float held = player.front->Position();
  w.Step(2);
  EXPECT_EQ(player.front->Position(), held);

  cars->OnResume();
  EXPECT_EQ(player.spline->CurrentPlayState(), PlayState::Playing);
  EXPECT_EQ(stopped.spline->CurrentPlayState(), PlayState::Playing);
  w.Step();
  EXPECT_GT(player.front->Position(), held);
  EXPECT_EQ(bodyOnly.car->SplineController(), nullptr);
}

TEST_F(CarTest, TrafficStandsUntilSwitchedOnAndStopsOnEveryPause) {
  engine::Node& node = w.CreateNode("Van");
  // The follower is fully set up before the node wakes, because waking is when the van's
  // controller switches it off.
  node.SetActive(false);
  auto& follower = node.AddComponent<SplineFollower>();
  follower.SetSpline(&main);
  follower.SetSpeed(10.0f);
  auto& van = node.AddComponent<RegisteredNPCCarController>();
  node.SetActive(true);
  EXPECT_FALSE(follower.enabled());
  EXPECT_TRUE(GameManager::FindAsset<RegisteredNPCCarController>("Van"));

  // Resuming restores what the pause found. The follower was off, so it has to stay off.
  van.OnPause();
  van.OnResume();
  EXPECT_FALSE(follower.enabled());

  follower.SetEnabled(true);
  w.Step(2);
  // Two steps of 0.05 seconds at speed 10 make 1.0; the single step after resuming adds 0.5.
  EXPECT_FLOAT_EQ(follower.Position(), 1.0f);
  van.OnPause();
  w.Step(2);
  EXPECT_FLOAT_EQ(follower.Position(), 1.0f);
  van.OnResume();
  w.Step();
  EXPECT_FLOAT_EQ(follower.Position(), 1.5f);
  // The remembered state is used up by resuming, so it cannot leak into a later pause.
  EXPECT_FALSE(van.wasEnabled);

  // Without a follower the controller logs one entry naming its node, and the pause calls below
  // must do without one.
  auto& bare = w.CreateWith<RegisteredNPCCarController>("Cart");
  EXPECT_EQ(w.log().Matching("Cart").size(), 1u);
  bare.OnPause();
  bare.OnResume();
}

}  // namespace
}  // namespace Roadmoor::testing
