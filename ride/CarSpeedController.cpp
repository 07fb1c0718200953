/*
 * Keeps the car's current speed, changes it at once or gradually, and hands it to the spline
 * controller, scaled by the road surface. An accepted request ends the running change, then
 * records a start and a target in time or distance; the update turns progress between them into a
 * speed. Distance comes from an odometer fed by both the update and the front follower's control
 * point event, which also ends a change towards a marker. Speeds that are not finite are dropped
 * before they reach the current speed.
 */
#include "ride/CarSpeedController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/splines/Spline.h"
#include "presentation/audio/AudioUtils.h"
#include "presentation/audio/SoundService.h"
#include "ride/CarSplineController.h"
#include "ride/RegisteredCarController.h"
#include "vr/OXR.h"

namespace Roadmoor::Car {

namespace {

using engine::splines::ControlPointReachedArgs;
using engine::splines::MovementDirection;

using Listener = CarSplineController::SegmentUpdateEvent::Listener;

}  // namespace

void CarSpeedController::Error(const std::string& message) const {
  engine::Log::Error("[CAR] Car <i>'" +
                         (MasterController() ? MasterController()->node().name() : node().name()) + "'</i> " +
                         message,
                     this);
}

void CarSpeedController::InitSubController() {
  const CarConfig* config = Config();
  RegisteredCarController* car = MasterController();
  // Chosen once here, so switching VR on or off later does not change the base until the next
  // initialisation.
  configBaseSpeed = config ? (VR::OXR::enabled ? config->baseSpeedVR : config->baseSpeed) : 0.0f;
  if (!std::isfinite(configBaseSpeed))
    Error("has a base speed that is not a number; multiples of it are ignored");
  // Zeroed before the start speed is resolved: relative start values then count from 0, and a
  // start speed that is not finite leaves the car at 0.
  currentSpeed_ = 0.0f;
  if (config) {
    const SpeedValueType type = config->startSpeedValue.type;
    const bool multiple = type == SpeedValueType::AbsoluteMultiplier || type == SpeedValueType::RelativeMultiplier;
    // A multiple of a bad base speed has had its error.
    if (!multiple || std::isfinite(configBaseSpeed))
      currentSpeed_ = FiniteSpeedValue(config->startSpeedValue, "start speed").value_or(currentSpeed_);
  }
  speedOverDistanceCurve_ = config ? config->defaultSpeedOverDistanceCurve : engine::AnimationCurve();
  // This drops listeners added earlier, so others must subscribe to the end events after
  // initialisation.
  for (auto* event :
       {&OnSpeedChangeOverTimeEnd, &OnSpeedChangeOverDistanceToMarkerEnd, &OnSpeedChangeOverDistanceValueEnd})
    event->RemoveAllListeners();
  // Unsubscribes from the old spline controller before the pointer is replaced, so a repeated
  // initialisation does not leave two subscriptions that end changes twice.
  if (spline_) spline_->OnFrontSegmentUpdated -= Listener(this, &CarSpeedController::OnFrontSegmentUpdated);
  spline_ = car ? car->SplineController() : nullptr;
  if (spline_) {
    spline_->OnFrontSegmentUpdated += Listener(this, &CarSpeedController::OnFrontSegmentUpdated);
    if (!spline_->FrontSurface()) Error("has no road surface under its front axle; its speed is not scaled");
  } else {
    Error("has no spline controller; its speed reaches no road");
  }
  // Needs spline_ to be set already, because it reads the front follower through it.
  ResetOdometer();
  if (Roadmoor::SoundService* sound = car ? car->SoundService() : nullptr) {
    sound->IntegrityCheckGlobalParameter(config ? config->globalCarSpeedSoundParam : std::string());
  } else {
    Error("finds no audio service; its speed reaches no sound");
  }
}

void CarSpeedController::OnDestroy() {
  // The spline controller may outlive this one; its event must not call a freed controller.
  if (spline_) spline_->OnFrontSegmentUpdated -= Listener(this, &CarSpeedController::OnFrontSegmentUpdated);
}

// With base speed 10, current speed 6 and a value of 0.5, Absolute gives 0.5, Relative 6.5,
// AbsoluteMultiplier 5 and RelativeMultiplier 11. An empty request gives 0.
float CarSpeedController::GetSpeedValue(const SpeedRequest& value) const {
  if (!value) return 0.0f;
  switch (value->type) {
    case SpeedValueType::Absolute:
      return value->speed;
    case SpeedValueType::Relative:
      return currentSpeed_ + value->speed;
    case SpeedValueType::AbsoluteMultiplier:
      return configBaseSpeed * value->speed;
    case SpeedValueType::RelativeMultiplier:
      return currentSpeed_ + configBaseSpeed * value->speed;
  }
  return 0.0f;
}

// Logs and returns nothing for a speed that is not finite, so callers fall back to the current
// speed with value_or.
std::optional<float> CarSpeedController::FiniteSpeedValue(const SpeedRequest& value, const char* what) const {
  const float speed = GetSpeedValue(value);
  if (std::isfinite(speed)) return speed;
  Error(std::string("asked for a ") + what + " that is not a number; it keeps its speed");
  return std::nullopt;
}

void CarSpeedController::ChangeSpeed(const SpeedRequest& targetValue) {
  // The running change stops where it is, without jumping to its target, so a relative request
  // counts from the speed reached: 6 on the way from 4 to 8, plus 1, gives 7. An empty request
  // resolves to 0 and stops the car.
  EndSpeedChange(false);
  currentSpeed_ = FiniteSpeedValue(targetValue, "speed").value_or(currentSpeed_);
}

void CarSpeedController::BeginSpeedChangeOverTime(const SpeedRequest& targetValue, float duration) {
  EndSpeedChange(false);
  const std::optional<float> finite = FiniteSpeedValue(targetValue, "speed");
  float target = finite.value_or(currentSpeed_);
  if (!std::isfinite(duration)) {
    // One error for the request: a bad target has had its own.
    if (finite) Error("asked for a speed change over a time that is not a number; it keeps its speed");
    target = currentSpeed_;
    duration = 0.0f;
  }
  // A negative time would run away from the target: it ends in the next step instead.
  duration = std::max(duration, 0.0f);
  // Progress is read from the engine clock and not summed from step lengths, so the start time has
  // to be stored.
  const float now = engine::Time::time();
  mode_ = SpeedChangeMode::ChangeOverTime;
  fromTime_ = now;
  toTime_ = now + duration;
  fromSpeed_ = currentSpeed_;
  toSpeed_ = target;
}

bool CarSpeedController::BeginSpeedChangeOverDistanceToMarker(const SpeedRequest& targetValue,
                                                              const std::string& targetMarker,
                                                              const engine::AnimationCurve* curveOverwrite) {
  // The search starts at the control point the front axle last reached and moves along that
  // point's spline.
  ControlPoint* from = spline_ ? spline_->FrontSegment() : nullptr;
  engine::splines::Spline* road = from ? from->GetSpline() : nullptr;
  engine::splines::Spline* frontRoad = spline_ ? spline_->FrontSpline() : nullptr;
  if (!road || !frontRoad) return false;
  ControlPoint* target = nullptr;
  ControlPoint* at = from;
  // The count limits the search, so it ends even on a spline whose points lead round in a circle.
  // The starting point is not compared first, and the nearest match ahead wins.
  for (int scanned = 0, count = frontRoad->ControlPointCount(); scanned < count && !target; ++scanned) {
    if (at->IsLastControlPoint() || !(at = road->NextControlPoint(*at))) break;
    const std::string* name = RegisteredSplineMarker::GetMarkerName(*at);
    if (name && *name == targetMarker) target = at;
  }
  // Returns before anything is touched: when the marker is not found, a running change goes on
  // undisturbed.
  if (!target) return false;

  EndSpeedChange(false);
  const float now = engine::Time::time();
  mode_ = SpeedChangeMode::ChangeOverDistanceToMarker;
  fromTime_ = toTime_ = now;
  fromSpeed_ = currentSpeed_;
  toSpeed_ = FiniteSpeedValue(targetValue, "speed").value_or(currentSpeed_);
  fromMarker_ = from->node().name();
  toMarker_ = targetMarker;
  fromSegment_ = from;
  toSegment_ = target;
  // Progress runs from the starting control point and not from the car: with the points at 10 and
  // 50 and the follower at 20, it is already 0.25.
  fromDistance_ = from->Distance();
  toDistance_ = target->Distance();
  TakeDistanceCurve(curveOverwrite, false);
  // Puts the odometer back to the follower's position on the spline, the same scale as the control
  // points' distances stored above.
  ResetOdometer();
  return true;
}

void CarSpeedController::BeginSpeedChangeOverDistanceValue(float distance, const SpeedRequest& targetValue,
                                                           const engine::AnimationCurve* curveOverwrite) {
  EndSpeedChange(false);
  mode_ = SpeedChangeMode::ChangeOverDistanceValue;
  TakeDistanceCurve(curveOverwrite, true);
  fromSpeed_ = currentSpeed_;
  // Holds the current speed for an empty request, which here means no target, and nothing for a
  // bad one. That difference keeps a bad target from causing a second error below.
  std::optional<float> target = currentSpeed_;
  if (targetValue) target = FiniteSpeedValue(targetValue, "speed");
  toSpeed_ = target.value_or(currentSpeed_);
  if (!std::isfinite(distance)) {
    // One error for the request: a bad target has had its own.
    if (target) Error("asked for a speed change over a distance that is not a number; it ends at once");
    distance = 0.0f;
  }
  // Progress over a negative distance would run away from 1: it ends in the next step.
  distance = std::max(distance, 0.0f);
  ResetOdometer();
  // Read after the reset: a follower at 20 and a distance of 30 give a span from 20 to 50. A
  // distance of 0 leaves no span, and the next step ends the change.
  fromDistance_ = odometer_;
  toDistance_ = odometer_ + distance;
}

// Without an overwrite or a config, the curve held so far stays in use. dividesByStart is set for
// a change over a plain distance, whose step divides by the curve's start value; towards a marker
// a curve may start at 0.
void CarSpeedController::TakeDistanceCurve(const engine::AnimationCurve* curveOverwrite,
                                           bool dividesByStart) {
  const CarConfig* config = Config();
  if (curveOverwrite)
    speedOverDistanceCurve_ = *curveOverwrite;
  else if (config)
    speedOverDistanceCurve_ = config->defaultSpeedOverDistanceCurve;
  const float start = speedOverDistanceCurve_.Evaluate(0.0f);
  if (!std::isfinite(start) || (dividesByStart && start == 0.0f))
    Error("shapes a speed change with a curve that is 0 or not a number at its start; it keeps its speed");
}

// The end event fires for a finished change and for an interrupted one alike, so a listener cannot
// take it as proof that the target was reached. With no change running, nothing fires.
void CarSpeedController::EndSpeedChange(bool applyTargetSpeed) {
  const SpeedChangeMode ended = mode_;
  if (applyTargetSpeed && ended != SpeedChangeMode::None) currentSpeed_ = toSpeed_;
  // The mode and the ranges are settled before the event is invoked, and nothing is written
  // afterwards, so a listener may start a new change from inside it.
  mode_ = SpeedChangeMode::None;
  fromTime_ = toTime_;
  fromSpeed_ = toSpeed_;
  fromMarker_ = toMarker_;
  fromSegment_ = toSegment_;
  fromDistance_ = toDistance_;
  switch (ended) {
    case SpeedChangeMode::ChangeOverTime:
      OnSpeedChangeOverTimeEnd.Invoke();
      break;
    case SpeedChangeMode::ChangeOverDistanceToMarker:
      OnSpeedChangeOverDistanceToMarkerEnd.Invoke();
      break;
    case SpeedChangeMode::ChangeOverDistanceValue:
      OnSpeedChangeOverDistanceValueEnd.Invoke();
      break;
    case SpeedChangeMode::None:
      break;
  }
}

float CarSpeedController::TimeProgress() const {
  const float diff = TimeDiff();
  // Without a span the change counts as complete, which also avoids dividing by zero. One second
  // into a span of 4 gives 0.25.
  return diff == 0.0f ? 1.0f : (engine::Time::time() - fromTime_) / diff;
}

float CarSpeedController::DistanceProgress() const {
  const float diff = DistanceDiff();
  return diff == 0.0f ? 1.0f : (odometer_ - fromDistance_) / diff;
}

void CarSpeedController::ResetOdometer() {
  const engine::splines::SplineFollower* front = spline_ ? spline_->_frontController.Get() : nullptr;
  odometerSpline_ = front ? front->GetSpline() : nullptr;
  // Starts at the follower's position and not at 0, so it can be compared with control point
  // distances; without a follower it is 0.
  odometer_ = odometerPosition_ = front ? front->Position() : 0.0f;
}

// The front follower stands at `position` on `road` now. Only forward travel counts; on
// another spline the follower has just changed splines at a junction, where both points
// stand in one place.
void CarSpeedController::AdvanceOdometer(engine::splines::Spline* road, float position) {
  if (road == odometerSpline_.Get()) {
    const bool forward = !spline_ || spline_->FrontDirection() == MovementDirection::Forward;
    // On a car driving backwards the position falls, so going from 12 to 9 counts as 3. Movement
    // against the driving direction is not taken off the odometer.
    const float travelled = forward ? position - odometerPosition_ : odometerPosition_ - position;
    if (travelled > 0.0f) odometer_ += travelled;
  }
  // Updated even when nothing was counted, so the next call measures from here and on the right
  // spline.
  odometerSpline_ = road;
  odometerPosition_ = position;
}

void CarSpeedController::OnFrontSegmentUpdated(const ControlPointReachedArgs& args) {
  // Counts the way up to the control point, and the update adds the rest: from 18 past a point at
  // 20 to 23 gives 2 and then 3.
  AdvanceOdometer(args.controlPoint.GetSpline(), args.controlPoint.Distance());
  // The only natural end of a change towards a marker, since its step does not test progress.
  // Reaching the point itself sets the exact target speed.
  if (mode_ == SpeedChangeMode::ChangeOverDistanceToMarker && &args.controlPoint == toSegment_.Get())
    EndSpeedChange(true);
}

void CarSpeedController::UpdateSubController(float /*deltaTime*/) {
  // The order matters: the odometer moves first because progress depends on it, then the speed is
  // stepped, and only then written, so the followers get this step's value.
  if (const engine::splines::SplineFollower* front = spline_ ? spline_->_frontController.Get() : nullptr)
    AdvanceOdometer(front->GetSpline(), front->Position());
  StepChange();
  WriteSpeed();
  const CarConfig* config = Config();
  const RegisteredCarController* car = MasterController();
  // Taken before the surface multiplier and fast forward, so the sound follows the car's own
  // speed: 5 with a base of 10 gives 0.5.
  const float relative = currentSpeed_ / configBaseSpeed;
  // A base speed of 0 gives no ratio to feed.
  if (config && !config->globalCarSpeedSoundParam.empty() && car && car->SoundService() &&
      std::isfinite(relative))
    AudioUtils::SetGlobalParameter(config->globalCarSpeedSoundParam, relative);
}

void CarSpeedController::StepChange() {
  const CarConfig* config = Config();
  // A change over distance advances only while the car moves; at speed 0 it would never end, so
  // its speed is kept at or above this floor.
  const float floor = config ? config->minCurrentSpeedOverDistance : 0.0f;
  // A shaped speed that is not finite never reaches the followers.
  auto shape = [&](float speed) {
    currentSpeed_ = std::isfinite(speed) ? std::max(speed, floor) : std::max(currentSpeed_, floor);
  };
  switch (mode_) {
    case SpeedChangeMode::ChangeOverDistanceValue: {
      const float p = DistanceProgress();
      const auto& curve = speedOverDistanceCurve_;
      // Dividing by the curve's start value makes the change begin at the speed the car had: from
      // 8, with a curve of 2 at the start and 1 now, the speed is 4.
      shape(curve.Evaluate(p) * fromSpeed_ / curve.Evaluate(0.0f));
      if (p >= 1.0f) EndSpeedChange(false);
      break;
    }
    case SpeedChangeMode::ChangeOverDistanceToMarker: {
      const float p = DistanceProgress();
      const float d = toSpeed_ - fromSpeed_;
      const float sign = d >= 0.0f ? 1.0f : -1.0f;
      // The span is shortened by the floor, so braking from 10 to 0 with a floor of 0.1 comes down
      // to 0.1 when the curve reaches 1. The car still rolls to the marker, where the target is
      // applied.
      shape(fromSpeed_ + speedOverDistanceCurve_.Evaluate(p) * (d - floor * sign));
      break;
    }
    case SpeedChangeMode::ChangeOverTime: {
      const float p = TimeProgress();
      // A late step can overshoot: from 4 to 8 at progress 1.25 gives 9, which ending the change
      // sets back to 8 in the same step.
      currentSpeed_ = fromSpeed_ + (toSpeed_ - fromSpeed_) * p;
      if (TimeDiff() == 0.0f || p >= 1.0f) EndSpeedChange(true);
      break;
    }
    case SpeedChangeMode::None:
      break;
  }
}

void CarSpeedController::WriteSpeed() {
  if (!spline_) return;
  // Fast forward replaces the speed for one step, without the surface multiplier, and leaves
  // currentSpeed_ alone, so the next step carries on as before.
  if (fastForwardNextFrame_) {
    const CarConfig* config = Config();
    spline_->SetSpeed(config ? config->fastForwardSpeed : 0.0f);
    fastForwardNextFrame_ = false;
  } else {
    const RoadSurface* surface = spline_->FrontSurface();
    // The multiplier goes only into the value handed over: 10 on a surface of 0.5 drives at 5
    // while currentSpeed_ stays 10, so it does not build up over the steps.
    spline_->SetSpeed(currentSpeed_ * (surface ? surface->speedMultiplier : 1.0f));
  }
}

}  // namespace Roadmoor::Car
