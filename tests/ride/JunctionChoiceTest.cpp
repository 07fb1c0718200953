/*
 * Asks a car's branch selectors directly which way to go at a junction, then drives one car
 * through to see both axles agree. The front selector filters the junction's points to those the
 * car can take, then tries the pending decisions, then the preferred markers, and last the
 * automatic mode. Its answer is also queued in the rear selector, which replays the queue in
 * order, one entry per junction. Front and rear therefore have to pass the same junctions in the
 * same order, or the queue no longer matches the road.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "tests/ride/CarTestSupport.h"

namespace Roadmoor::testing {
namespace {

using Car::AutoMode;
using Car::DecisionMode;

// The main road runs along +z with points at 0, 10, 20, 30, 40. At 20 two branches leave it,
// turning 45° to either side, with markers "a" and "b" one point in; a third goes back
// (180°). "Tail" starts where the main road ends.
class JunctionTest : public ::testing::Test {
 protected:
  // The branches are declared further down but exist already, since members are built before the
  // constructor body runs. The markers sit on point 1, not on the shared point 0, because a branch
  // is known by the marker its first segment leads to.
  JunctionTest() {
    CarRide::Mark(CarRide::At(left, 1), "a");
    CarRide::Mark(CarRide::At(right, 1), "b");
  }

  // A car standing at the start whose selectors are asked directly.
  CarRide::Car Spawn(AutoMode autoMode = AutoMode::None, DecisionMode decisionMode = DecisionMode::None,
                     std::vector<std::string> decisions = {}, bool sanityCheck = true) {
    // Every car gets its own configuration, so a test that changes it does not affect the next
    // car.
    auto config = CarRide::Config();
    config->autoMode = autoMode;
    config->decisionMode = decisionMode;
    config->decisions = std::move(decisions);
    config->branchSelectionConfig.frontSelectorSanityCheck = sanityCheck;
    return ride.SpawnCar("PlayerCar", config, &start);
  }
  // Asks as if the front axle had just arrived at the given point. The car itself stays at the
  // start, so a test can ask about the same junction repeatedly.
  SplineControlPoint* Front(CarRide::Car& car, SplineJunction& junction, SplineControlPoint& at) {
    return car.frontSelector->SelectConnectedControlPoint(*car.front, junction, at);
  }

  // World, ride, roads, points and junction must be declared in this order, as each is built from
  // those above it.
  engine::testing::HeadlessWorld w{{.headlessStep = 0.05}};
  CarRide ride{w};
  Spline& main = ride.Straight("Main", Vector3(0), Vector3(0, 0, 10), 5);
  Spline& left = ride.Straight("Left", Vector3(0, 0, 20), Vector3(-10, 0, 10), 3);
  Spline& right = ride.Straight("Right", Vector3(0, 0, 20), Vector3(10, 0, 10), 3);
  Spline& back = ride.Straight("Back", Vector3(0, 0, 20), Vector3(0, 0, -5), 3);
  Spline& tail = ride.Straight("Tail", Vector3(0, 0, 40), Vector3(0, 0, 10), 3);
  SplineControlPoint& fork = CarRide::At(main, 2);
  SplineControlPoint& leftStart = CarRide::At(left, 0);
  SplineControlPoint& rightStart = CarRide::At(right, 0);
  // The order of the points counts: the filter keeps it, and when two branches carry the decided
  // name the first one wins.
  SplineJunction& junction = ride.Join("Fork", {&fork, &leftStart, &rightStart, &CarRide::At(back, 0)});
  RegisteredSplineMarker& start = CarRide::Mark(CarRide::At(main, 0), "Start");
};

TEST_F(JunctionTest, TheFilterOffersOnlyBranchesTheCarCanTakeWithTheirMarkers) {
  auto car = Spawn();
  std::vector<SplineControlPoint*> branches;
  std::vector<RegisteredSplineMarker*> markers;
  // Fills two parallel lists: markers[i] belongs to branches[i] and is null where the branch has
  // no marker. The main road leads to the unmarked point at 30, hence the null in front; the 180°
  // branch is dropped from both lists.
  car.spline->FilterSegments(fork, engine::splines::MovementDirection::Forward, junction.ControlPoints(),
                             branches, markers);
  EXPECT_EQ(branches, (std::vector<SplineControlPoint*>{&fork, &leftStart, &rightStart}));
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[0], nullptr);
  EXPECT_EQ(markers[1]->MarkerName(), "a");
  EXPECT_EQ(markers[2]->MarkerName(), "b");

  // Blacklisting a name hides the marker but keeps the branch, so the car can still take it, just
  // not by that name.
  car.spline->Blacklist().insert("a");
  // The same vectors are passed again, and the sizes stay at three: old contents are replaced, not
  // added to.
  car.spline->FilterSegments(fork, engine::splines::MovementDirection::Forward, junction.ControlPoints(),
                             branches, markers);
  EXPECT_EQ(branches.size(), 3u);
  EXPECT_EQ(markers[1], nullptr);
}

TEST_F(JunctionTest, WithNoBranchLeftTheCarKeepsItsSplineAndTheRearStillHearsOfIt) {
  auto car = Spawn(AutoMode::RandomizeBranches);
  // The current point is not among this junction's points either, so the fork returned below is
  // the fallback and not a random pick.
  auto& dead = ride.Join("Dead", {&CarRide::At(back, 0), &CarRide::At(left, 2)});  // too sharp, a last point
  EXPECT_EQ(Front(car, dead, fork), &fork);
  // The choice to stay is queued as well. Without it the rear would find its queue empty here, or
  // use up the entry meant for a later junction.
  ASSERT_EQ(car.rearSelector->Decisions.size(), 1u);
  EXPECT_EQ(car.rearSelector->Decisions[0].Get(), &fork);
}

TEST_F(JunctionTest, PendingDecisionsArePoppedOrLoopedWhereABranchCarriesThem) {
  auto& withoutA = ride.Join("WithoutA", {&fork, &rightStart});
  {
    auto car = Spawn(AutoMode::None, DecisionMode::PopPendingDecision, {"a", "b"});
    EXPECT_EQ(Front(car, withoutA, fork), &fork);  // "a" waits; None keeps the road
    // A decision that no branch carries stays at the head of the list, and "b" is not tried in its
    // place although the right branch offers it.
    EXPECT_EQ(*car.spline->Decisions(), (std::vector<std::string>{"a", "b"}));
    // Here the left branch carries "a", so the decision applies and is removed, leaving "b" next.
    EXPECT_EQ(Front(car, junction, fork), &leftStart);
    EXPECT_EQ(*car.spline->Decisions(), (std::vector<std::string>{"b"}));
  }
  {
    auto car = Spawn(AutoMode::None, DecisionMode::LoopPendingDecision, {"a"});
    EXPECT_EQ(Front(car, junction, fork), &leftStart);
    EXPECT_EQ(Front(car, junction, fork), &leftStart);
    // Looping uses a decision without losing it, so the list still holds "a" after two visits.
    EXPECT_EQ(*car.spline->Decisions(), (std::vector<std::string>{"a"}));
  }
  {
    // With the decision mode off the list is ignored, even though the left branch carries "a".
    auto car = Spawn(AutoMode::None, DecisionMode::None, {"a"});
    EXPECT_EQ(Front(car, junction, fork), &fork);
  }
}

TEST_F(JunctionTest, PreferredMarkersCountOnlyWhenNoDecisionApplied) {
  auto& withoutA = ride.Join("WithoutA", {&fork, &rightStart});
  auto car = Spawn(AutoMode::None, DecisionMode::PopPendingDecision, {"a"});
  car.spline->PreferredMarkers().insert("b");
  // "a" is not on offer here, so it keeps waiting and the preferred "b" picks the right branch.
  // The next visit offers "a" and uses it up; with the list empty, the one after falls back to
  // "b".
  EXPECT_EQ(Front(car, withoutA, fork), &rightStart);
  EXPECT_EQ(Front(car, junction, fork), &leftStart);
  EXPECT_EQ(Front(car, junction, fork), &rightStart);

  // The configuration may point the car at its debug set instead.
  car.car->Config()->useDebugPreferredMarkers = true;
  // The flag was changed after spawning and applies at once. The debug set is still empty and the
  // normal one is no longer read, so "b" stops counting and the car keeps its road.
  EXPECT_EQ(Front(car, junction, fork), &fork);
  car.spline->DebugPreferredMarkers().insert("a");
  EXPECT_EQ(Front(car, junction, fork), &leftStart);
}

TEST_F(JunctionTest, SmartRandomTakesEveryBranchOnceBeforeAnyAgain) {
  // A fixed seed makes the run repeatable; the checks hold for whatever order the three branches
  // come in.
  engine::Random::Shared().InitState(7);
  auto car = Spawn(AutoMode::SmartRandomizeBranches);
  std::vector<SplineControlPoint*> taken;
  for (int visit = 0; visit < 3; ++visit) taken.push_back(Front(car, junction, fork));
  // Sorted because the order of the visits is random and just the set of branches matters.
  std::sort(taken.begin(), taken.end());
  std::vector<SplineControlPoint*> all{&fork, &leftStart, &rightStart};
  std::sort(all.begin(), all.end());
  EXPECT_EQ(taken, all);
  // All three are used up by now, so the fourth visit may take any of them again.
  EXPECT_NE(std::find(all.begin(), all.end(), Front(car, junction, fork)), all.end());
  EXPECT_EQ(car.rearSelector->Decisions.size(), 4u);
}

TEST_F(JunctionTest, WithoutAModeTheCarKeepsItsRoadUntilTheRoadEnds) {
  auto car = Spawn();
  EXPECT_EQ(Front(car, junction, fork), &fork);
  // The main road has no segment after its last point, which leaves the start of the tail as the
  // one branch to take.
  auto& end = ride.Join("End", {&CarRide::At(main, 4), &CarRide::At(tail, 0)});
  EXPECT_EQ(Front(car, end, CarRide::At(main, 4)), &CarRide::At(tail, 0));
}

TEST_F(JunctionTest, TwoBranchesOfTheDecidedNameTakeTheFirst) {
  CarRide::Mark(CarRide::At(right, 2), "x");
  // Renames the right branch's marker, so both side branches now answer to "a".
  CarRide::At(right, 1).GetComponent<RegisteredSplineMarker>()->_markerName = "a";
  for (const bool sanityCheck : {true, false}) {
    SCOPED_TRACE(sanityCheck);
    w.log().Clear();
    auto car = Spawn(AutoMode::None, DecisionMode::LoopPendingDecision, {"a"}, sanityCheck);
    EXPECT_EQ(Front(car, junction, fork), &leftStart);
    // The sanity check adds a log line and nothing more; the branch taken is the same with and
    // without it.
    EXPECT_EQ(w.log()
                  .Matching("Multiple branches with name <i>'a'</i> detected! Using first found segment.")
                  .size(),
              sanityCheck ? 1u : 0u);
  }
}

TEST_F(JunctionTest, TheRearReplaysTheFrontsChoicesInOrder) {
  auto car = Spawn();
  Car::RearBranchSelector& rear = *car.rearSelector;
  // The queue is still empty, because the front has not been asked anything.
  EXPECT_EQ(rear.SelectConnectedControlPoint(*car.rear, junction, fork), &fork);
  EXPECT_TRUE(
      w.log().Contains("No decisions received from FrontBranchSelector! Sticking with current segment."));

  // One entry per call: a branch of this junction, a null, and a point that belongs to another
  // road.
  rear.Decisions = {&leftStart, nullptr, &CarRide::At(tail, 0)};
  EXPECT_EQ(rear.SelectConnectedControlPoint(*car.rear, junction, fork), &leftStart);
  EXPECT_EQ(rear.SelectConnectedControlPoint(*car.rear, junction, fork), &fork);
  EXPECT_TRUE(w.log().Contains("Next decision is null! Sticking with current segment."));
  // The rear obeys a decision even when the junction does not list it, since the front may already
  // be on that road; it logs the mismatch.
  EXPECT_EQ(rear.SelectConnectedControlPoint(*car.rear, junction, fork), &CarRide::At(tail, 0));
  EXPECT_TRUE(
      w.log().Contains("Can't find decision <i>'Tail.0'</i> in the list of available spline segments! "
                       "Continuing with decided segment."));
  // One error each for the empty queue, the null and the unlisted point; the valid entry logs
  // none.
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 3);
}

// Driving: the front takes the decided branch, the rear follows it, both reach its marker.
TEST_F(JunctionTest, BothAxlesDriveTheBranchTheFrontChose) {
  ride.Listen({"SplineMarker.a", "SplineMarker.b"});
  auto car = Spawn(AutoMode::None, DecisionMode::PopPendingDecision, {"a"});
  // 70 steps are 35 units. The marker lies 20 units up the main road plus a diagonal of about
  // 14.1, so at 34.1; the front ends at 38.5 and the rear at 35, both past it.
  w.StepSeconds(3.5);
  EXPECT_EQ(car.front->GetSpline(), &left);
  EXPECT_EQ(car.rear->GetSpline(), &left);
  // The rear took the one choice the front had queued, so nothing is left for a later junction.
  EXPECT_TRUE(car.rearSelector->Decisions.empty());
  EXPECT_EQ(ride.heard, (Trace{"SplineMarker.a"}));
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Roadmoor::testing
