/*
 * Drives a two-axle car over roads built in code, in fixed time steps, and checks where the axles
 * end up and what was sent or logged on the way. The front axle leads: points it passes send game
 * events, change its segment and surface and, at a junction, queue a choice for the rear. The rear
 * trails by 3.5 units, uses up those choices and triggers the loop jump. A distance fix follows
 * the movement within the car's step. Start and loop markers are set while the car's node is still
 * inactive.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/events/GameEventSystem.h"
#include "ride/RoadSurfaceMarker.h"
#include "tests/ride/CarTestSupport.h"

namespace Roadmoor::testing {
namespace {

using PlayState = CarSplineController::PlayState;

// At 10 units a second and 0.05 s a step, a car covers 0.5 units per step; the positions expected
// below are worked out from that.
class CarSplineTest : public ::testing::Test {
 protected:
  // Declaration order matters: the ride builds into the world, the road comes from the ride, and
  // the marker sits on the road.
  engine::testing::HeadlessWorld w{{.headlessStep = 0.05}};
  CarRide ride{w};
  // Points every 10 units along +z: 0, 10, ... 50.
  Spline& main = ride.Straight("Main", Vector3(0), Vector3(0, 0, 10), 6);
  RegisteredSplineMarker& start = CarRide::Mark(CarRide::At(main, 0), "Start");
};

TEST_F(CarSplineTest, TheCarStartsOnItsMarkerAndItsFrontAxleSendsTheMarkersItReaches) {
  CarRide::Mark(CarRide::At(main, 1), "A");
  CarRide::Mark(CarRide::At(main, 2), "B");
  ride.Listen({"SplineMarker.Start", "SplineMarker.A", "SplineMarker.B"});
  const auto car = ride.SpawnCar("PlayerCar", CarRide::Config(), &start);

  // The rear axle stands on the marker itself and the front is placed 3.5 units ahead, still short
  // of the point at 10, so both report the first segment.
  EXPECT_EQ(car.rear->Position(), 0.0f);
  EXPECT_FLOAT_EQ(car.front->Position(), 3.5f);
  EXPECT_EQ(car.spline->RearSegment(), &CarRide::At(main, 0));
  EXPECT_EQ(car.spline->FrontSegment(), &CarRide::At(main, 0));
  EXPECT_EQ(car.spline->CurrentPlayState(), PlayState::Playing);
  // The car is playing while its followers stay paused, because the car moves them itself; a
  // follower that also played would move on its own.
  EXPECT_FALSE(car.front->IsPlaying());
  // SpawnCar sets a speed on the front follower alone, so this checks that the rear has the same
  // one.
  EXPECT_FLOAT_EQ(car.rear->Speed(), 10.0f);

  EXPECT_EQ(GameManager::FindAsset<RegisteredSplineMarker>("A")->SplineSegment(), &CarRide::At(main, 1));
  EXPECT_EQ(*RegisteredSplineMarker::GetMarkerName(CarRide::At(main, 2)), "B");
  // An unmarked point gives a null name, so callers must test the pointer before reading it.
  EXPECT_EQ(RegisteredSplineMarker::GetMarkerName(CarRide::At(main, 3)), nullptr);

  // 38 steps are 19 units: the front goes from 3.5 to 22.5, past A and B, and the rear to 19, past
  // A. A is still heard once, since the rear's arrival sends no game event.
  w.StepSeconds(1.9);
  EXPECT_EQ(ride.heard, (Trace{"SplineMarker.A", "SplineMarker.B"}));
  EXPECT_EQ(car.spline->FrontMarker()->MarkerName(), "B");
  EXPECT_EQ(car.spline->RearMarker()->MarkerName(), "A");
  EXPECT_NEAR(car.front->Position() - car.rear->Position(), 3.5f, 0.01f);
  // The road starts at z = 0 and runs straight along +z, so the distance along the spline equals
  // z.
  EXPECT_NEAR(car.spline->FrontPosition().z, car.front->Position(), 1e-4f);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

// The fix runs in the car's step after both axles moved; here the step moves them by nothing.
TEST_F(CarSplineTest, TheDistanceFixMovesOneAxleForwardOnlyWhenTheErrorMatters) {
  Spline& side = ride.Straight("Side", Vector3(20, 0, 0), Vector3(0, 0, 10), 3);
  struct Case {
    const char* name;
    float rear, front;
    bool frontOnSide;
    float rearAfter, frontAfter;
    const char* line;
  };
  // The wanted gap is 3.5. A gap of 3.491 is off by 0.009 and is left alone; 3.48 is off by 0.02,
  // so the front goes to 2 + 3.5 = 5.5; 3.52 pulls the rear up to 5.52 - 3.5 = 2.02. Positions on
  // different splines can't be compared, and a rear that is ahead is not corrected.
  const Case cases[] = {
      {"tolerated", 2.0f, 5.491f, false, 2.0f, 5.491f, nullptr},
      {"too close", 2.0f, 5.48f, false, 2.0f, 5.5f,
       "[CAR] Teleport by Via FIX method. FRONT is teleported by"},
      {"too far", 2.0f, 5.52f, false, 2.02f, 5.52f, "[CAR] Teleport by Via FIX method. REAR is teleported."},
      {"other splines", 2.0f, 3.0f, true, 2.0f, 3.0f, nullptr},
      {"rear ahead", 5.0f, 2.0f, false, 5.0f, 2.0f, nullptr},
  };
  const auto car = ride.SpawnCar("PlayerCar", CarRide::Config(), &start);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.log().Clear();
    // The spline is set in each round because the case after "other splines" needs the front back
    // on the main road.
    car.front->SetSpline(c.frontOnSide ? &side : &main);
    car.rear->SetPosition(c.rear);
    car.front->SetPosition(c.front);
    car.spline->UpdateSubController(0.0f);
    EXPECT_NEAR(car.rear->Position(), c.rearAfter, 1e-5f);
    EXPECT_NEAR(car.front->Position(), c.frontAfter, 1e-5f);
    // Counts entries of all levels, so a case without a fix must log nothing at all.
    EXPECT_EQ(w.log().entries.size(), c.line ? 1u : 0u);
    if (c.line) {
      EXPECT_TRUE(w.log().Contains(c.line));
    }
  }
}

TEST_F(CarSplineTest, StoppingFixesTheAxlesOnceAndHoldsTheCar) {
  const auto car = ride.SpawnCar("PlayerCar", CarRide::Config(), &start);
  // Leaves the gap 0.5 too short, which Stop must correct at once, without waiting for a step.
  car.front->SetPosition(3.0f);
  car.spline->Stop();
  EXPECT_FLOAT_EQ(car.front->Position(), 3.5f);
  w.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(car.front->Position(), 3.5f);
  EXPECT_EQ(car.spline->CurrentPlayState(), PlayState::Stopped);
  car.spline->Play();
  w.Step();
  EXPECT_GT(car.front->Position(), 3.5f);
}

TEST_F(CarSplineTest, EveryArrivalAtAMarkedPointIsSentButTheSegmentChangesOnce) {
  CarRide::Mark(CarRide::At(main, 1), "A");
  ride.Listen({"SplineMarker.A"});
  const auto car = ride.SpawnCar("PlayerCar", CarRide::Config(), &start);
  int segmentChanges = 0, markerReached = 0;
  // Counts changes of the front segment, which stays the same when the front arrives at the same
  // point again.
  car.spline->OnFrontSegmentUpdated += CarSplineController::SegmentUpdateEvent::Listener(
      [&](const engine::splines::ControlPointReachedArgs&) { ++segmentChanges; });
  CarRide::At(main, 1).GetComponent<RegisteredSplineMarker>()->OnFrontMarkerReached +=
      RegisteredSplineMarker::OnMarkerReachedEvent::Listener([&](RegisteredCarController& by) {
        EXPECT_EQ(&by, car.car);
        ++markerReached;
      });
  // From 9.9 one step of 0.5 crosses the point at 10. Putting the axle back gives a second arrival
  // there, while the further step after it crosses no point and must add nothing.
  car.front->SetPosition(9.9f);
  w.Step();
  car.front->SetPosition(9.9f);
  w.Step(2);
  EXPECT_EQ(ride.heard, (Trace{"SplineMarker.A", "SplineMarker.A"}));
  EXPECT_EQ(segmentChanges, 1);
  EXPECT_EQ(markerReached, 2);
}

TEST_F(CarSplineTest, ASurfaceChangesOnlyWhereTheRoadTakesADifferentOne) {
  auto config = CarRide::Config();
  auto gravel = std::make_shared<Car::RoadSurface>();
  auto mark = [&](int point, std::shared_ptr<Car::RoadSurface> surface) {
    CarRide::At(main, point).node().AddComponent<Car::RoadSurfaceMarker>()._roadSurface = std::move(surface);
  };
  mark(1, config->startSurface);  // the surface in use
  mark(2, nullptr);               // none: ignored
  mark(3, gravel);
  const auto car = ride.SpawnCar("PlayerCar", config, &start);
  Trace events;
  // The name is captured by value because the parameter is gone once the delegate has been
  // returned; the trace outlives the steps, so a reference will do.
  auto record = [&](const char* name) {
    return engine::Delegate<void()>([&events, name] { events.push_back(name); });
  };
  car.spline->OnFrontSurfaceUpdated += record("front");
  car.spline->OnRearSurfaceUpdated += record("rear");
  car.spline->OnAnySurfaceUpdated += record("any");

  // 54 steps are 27 units, which puts the front at 30.5 and the rear at 27. Of the three marks the
  // front passed, just the gravel at 30 differs from the surface in use.
  w.StepSeconds(2.7);  // the front passes 10, 20 and 30; the rear 10 and 20
  EXPECT_EQ(events, (Trace{"front", "any"}));
  EXPECT_EQ(car.spline->FrontSurface(), gravel.get());
  EXPECT_EQ(car.spline->RearSurface(), config->startSurface.get());
  // Five more units take the rear to 32, over the gravel mark, while the front at 35.5 meets no
  // further mark.
  w.StepSeconds(0.5);
  EXPECT_EQ(events, (Trace{"front", "any", "rear", "any"}));
}

// A loop: the rear axle at "LoopEnd" (30) puts the car back on "LoopBegin" (10). The jump's
// stretch passes the junction at 12, where the front chooses; that choice is dropped.
TEST_F(CarSplineTest, TheLoopEndJumpsInTheSameStepAndDropsTheChoicesOfTheJump) {
  // The points lie on +z from 0, so positions on this spline are z values too. The road runs on to
  // 40 because the front is already near 33.5 when the rear reaches 30.
  Spline& loop = ride.Road("Loop", {Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(0, 0, 12), Vector3(0, 0, 20),
                                    Vector3(0, 0, 30), Vector3(0, 0, 40)});
  Spline& branch = ride.Straight("Branch", Vector3(0, 0, 12), Vector3(5, 0, 5), 3);
  ride.Join("Fork", {&CarRide::At(loop, 2), &CarRide::At(branch, 0)});
  auto& loopStart = CarRide::Mark(CarRide::At(loop, 0), "LoopStart");
  auto& begin = CarRide::Mark(CarRide::At(loop, 1), "LoopBegin");
  auto& end = CarRide::Mark(CarRide::At(loop, 4), "LoopEnd");
  const auto car = ride.SpawnCar("PlayerCar", CarRide::Config(), &loopStart, [&](CarRide::Car& c) {
    c.spline->_loopBeginMarker = &begin;
    c.spline->_loopEndMarker = &end;
  });
  int gameEvents = 0, loopEnds = 0, rearMarkers = 0;
  // Kept in a variable because deregistering needs the same callback again.
  const EventCallback onLoopEnd([&](const std::string&) { ++gameEvents; });
  GameEventSystem::RegisterAction("OnLoopEnd", onLoopEnd);
  car.spline->OnLoopEnd += engine::Delegate<void()>([&] { ++loopEnds; });
  end.OnRearMarkerReached += RegisteredSplineMarker::OnMarkerReachedEvent::Listener(
      [&](RegisteredCarController&) { ++rearMarkers; });

  float rearBefore = 0.0f;
  // Runs until the rear's position drops, which is the jump, and leaves the last position before
  // it in rearBefore. The time limit ends the loop if no jump comes; 30 units take about 3 s.
  while (car.rear->Position() >= rearBefore && engine::Time::time() < 10.0f) {
    rearBefore = car.rear->Position();
    w.Step();
  }
  // The callback refers to a local counter, so it must not stay registered after the test returns.
  GameEventSystem::Deregister("OnLoopEnd", onLoopEnd);
  EXPECT_GT(rearBefore, 29.0f);
  // Exactly 10, with no rest of the step added, and the front 3.5 ahead of it.
  EXPECT_FLOAT_EQ(car.rear->Position(), 10.0f);
  EXPECT_FLOAT_EQ(car.front->Position(), 13.5f);
  EXPECT_EQ(car.front->GetSpline(), &loop);
  EXPECT_EQ(gameEvents, 1);
  EXPECT_EQ(loopEnds, 1);
  // The jump takes the place of the rear's arrival, so the end marker's own event is not raised.
  EXPECT_EQ(rearMarkers, 0);
  // A choice left over from the jump would be taken by the rear at its next junction, putting it
  // one choice behind the front.
  EXPECT_TRUE(car.rearSelector->Decisions.empty());
}

TEST_F(CarSplineTest, ACarWithoutItsSceneDataLogsOnceAndNeverMoves) {
  engine::Node& bare = w.CreateNode("Bare");
  // This marker's node is not a point of any spline, so it gives the car no segment to start from.
  auto& offRoad = AddBeforeWaking<RegisteredSplineMarker>(bare, [](auto& m) { m._markerName = "OffRoad"; });
  struct Case {
    const char* name;
    RegisteredSplineMarker* start;
    bool followers;
  };
  for (const Case& c : {Case{"NoFollowers", &start, false}, Case{"NoStart", nullptr, true},
                        Case{"OffRoad", &offRoad, true}}) {
    SCOPED_TRACE(c.name);
    w.log().Clear();
    const auto car = ride.SpawnCar(c.name, CarRide::Config(), c.start, [&](CarRide::Car& made) {
      if (c.followers) return;
      // Followers that are not the car's drive as traffic; these stand.
      made.spline->_frontController = made.spline->_rearController = nullptr;
      made.front->Pause();
      made.rear->Pause();
    });
    // One error per car, and it names the car, which is why each case spawns its car under its own
    // name.
    EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(w.log().Matching(c.name).size(), 1u);
    EXPECT_EQ(car.spline->CurrentPlayState(), PlayState::Stopped);
    // Play must not start a car whose setup failed.
    car.spline->Play();
    w.Step(3);
    EXPECT_EQ(car.front->Position(), 0.0f);
  }
}

TEST_F(CarSplineTest, AJumpToAMarkerOffTheRoadChangesNothing) {
  engine::Node& bare = w.CreateNode("Bare");
  auto& offRoad = AddBeforeWaking<RegisteredSplineMarker>(bare, [](auto& m) { m._markerName = "OffRoad"; });
  const auto car = ride.SpawnCar("PlayerCar", CarRide::Config(), &start);
  w.log().Clear();
  // The error is logged by the call itself, before any step.
  car.spline->JumpTo(&offRoad);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
  w.Step();
  // 3.5 plus one ordinary step of 0.5: the refused jump neither moved nor stopped the car.
  EXPECT_FLOAT_EQ(car.front->Position(), 4.0f);

  car.spline->JumpTo(&CarRide::Mark(CarRide::At(main, 3), "Far"));
  w.Step();
  // The step that follows the jump ends at exactly 30, not 30.5, so no driving is added to it.
  EXPECT_FLOAT_EQ(car.rear->Position(), 30.0f);
  EXPECT_FLOAT_EQ(car.front->Position(), 33.5f);
}

}  // namespace
}  // namespace Roadmoor::testing
