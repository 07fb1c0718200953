/*
 * Drives the car through scripted steps on one routine, in the fixed order branching, speed,
 * jumping. Each flag is read when its turn comes, so the steps follow one another and never
 * overlap. With speed changes and jumps both on, the three pauses put the first jump about 9
 * seconds in and the second about 12.
 */
#include "ride/tools/CarTestScript.h"

#include "engine/core/Routine.h"

namespace Roadmoor::Car {

namespace {

constexpr double PAUSE = 3.0;  // real seconds between the steps

engine::Routine Exercise(CarTestScript& script, RegisteredCarController& car) {
  if (script._testBranching) {
    if (CarSplineController* spline = car.SplineController()) {
      // Automatic choice is turned off and popping turned on before the list is filled. The
      // assignment replaces decisions already pending instead of adding to them.
      spline->AutoMode = AutoMode::None;
      spline->DecisionMode = DecisionMode::PopPendingDecision;
      if (auto* decisions = spline->Decisions()) *decisions = {"sub1", "main1", "sub2"};
    }
  }
  if (script._testSpeedChanges) {
    if (CarSpeedController* speed = car.SpeedController()) {
      // The change takes 2 seconds and the pause 3, which leaves about a second at the new speed
      // before the next step.
      speed->BeginSpeedChangeOverTime(SpeedValue(SpeedValueType::AbsoluteMultiplier, 1.0f), 2.0f);
      co_await engine::WaitRealtime(PAUSE);
      speed->BeginSpeedChangeOverTime(SpeedValue(SpeedValueType::AbsoluteMultiplier, 2.0f), 2.0f);
      co_await engine::WaitRealtime(PAUSE);
      // Unlike the two before it, this change is given no duration.
      speed->ChangeSpeed(SpeedValue(SpeedValueType::AbsoluteMultiplier, 0.5f));
      co_await engine::WaitRealtime(PAUSE);
      speed->BeginSpeedChangeOverDistanceToMarker(SpeedValue(SpeedValueType::Absolute, 0.0f), "main1");
    }
  }
  if (script._testJumping) {
    if (CarSplineController* spline = car.SplineController()) {
      spline->JumpTo(script._jumpTarget1.Get());
      co_await engine::WaitRealtime(PAUSE);
      spline->JumpTo(script._jumpTarget2.Get());
    }
  }
}

}  // namespace

void CarTestScript::Start() {
  RegisteredCarController* car = _carController.Get();
  // The routine belongs to the car, so an inactive car is not given one and the test is skipped
  // without a message.
  if (car && car->node().activeInHierarchy()) car->StartRoutine(Exercise(*this, *car));
}

void CarTestScript::Describe(engine::TypeBuilder<CarTestScript>& t) {
  t.Field("_carController", &CarTestScript::_carController)
      .Field("_jumpTarget1", &CarTestScript::_jumpTarget1)
      .Field("_jumpTarget2", &CarTestScript::_jumpTarget2)
      .Field("_testSpeedChanges", &CarTestScript::_testSpeedChanges, false)
      .Field("_testBranching", &CarTestScript::_testBranching, false)
      .Field("_testJumping", &CarTestScript::_testJumping, false);
}

}  // namespace Roadmoor::Car
