#pragma once
// CarSpeedController: the car's speed sub-controller. It keeps one current speed (world
// units a second), changes it at once (ChangeSpeed) or gradually: linearly over a time of
// scaled game time, shaped by a curve up to a marker ahead on the front axle's spline, or
// shaped by a curve over a distance. One change runs at a time; every Begin ends the running
// one without its target, raising its end event. EndSpeedChange sets Mode to None before it
// raises the end event, so a listener may begin the next change at once.
//
// Step (after the spline controller has moved the axles): the running change sets the
// current speed; then both followers get it, times the front surface's factor, for the next
// frame (or, once, the fast-forward speed), and the global audio parameter gets the current
// speed over the base speed.
//
// A change to a marker ends when the front axle reaches the marker's control point, and only
// there. Distance progress counts the road the front axle has covered since the change
// began, across junctions, as if it were one spline.
//
// Bad data: a request, base speed or duration that is not finite logs one error naming the
// car and keeps the current speed (one error a request, however many of its numbers are
// bad; a start speed that is a multiple of a bad base speed adds none); a negative duration
// or distance counts as 0. A distance curve that
// gives no finite speed (0 at its start, or no keys) logs one error as the change begins,
// and the change keeps the last finite speed (at least the floor). No audio service or no
// front surface: one error each at initialisation; no sound calls, surface factor 1.
#include <optional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/splines/SplineControlPoint.h"
#include "engine/splines/SplineFollower.h"
#include "ride/CarConfig.h"
#include "ride/SpeedValue.h"
#include "ride/SubController.h"

namespace Roadmoor::Car {

class CarSplineController;
class RegisteredCarController;

class CarSpeedController : public SubController<CarConfig, RegisteredCarController> {
 public:
  enum class SpeedChangeMode {
    None = 0,
    ChangeOverTime = 1,
    ChangeOverDistanceToMarker = 2,
    ChangeOverDistanceValue = 3
  };
  using ControlPoint = engine::splines::SplineControlPoint;
  // A request that may be missing: a missing one stands for speed 0.
  using SpeedRequest = std::optional<SpeedValue>;

  void InitSubController() override;
  void UpdateSubController(float deltaTime) override;

  // The speed a request stands for, from the current and the base speed.
  [[nodiscard]] float GetSpeedValue(const SpeedRequest& value) const;
  // Ends any change without its target, then takes the request at once.
  void ChangeSpeed(const SpeedRequest& targetValue);
  void BeginSpeedChangeOverTime(const SpeedRequest& targetValue, float duration);
  // False, changing nothing, when no control point ahead on the front axle's spline carries
  // the marker. Without a curve, the configured default shapes the change.
  bool BeginSpeedChangeOverDistanceToMarker(const SpeedRequest& targetValue, const std::string& targetMarker,
                                            const engine::AnimationCurve* curveOverwrite = nullptr);
  // The curve alone decides the speed, relative to the start speed; the target is recorded.
  void BeginSpeedChangeOverDistanceValue(float distance, const SpeedRequest& targetValue,
                                         const engine::AnimationCurve* curveOverwrite = nullptr);
  void EndSpeedChange(bool applyTargetSpeed);

  // --- state ---
  [[nodiscard]] SpeedChangeMode Mode() const { return mode_; }
  void SetMode(SpeedChangeMode mode) { mode_ = mode; }
  [[nodiscard]] float FromTime() const { return fromTime_; }
  void SetFromTime(float time) { fromTime_ = time; }
  [[nodiscard]] float ToTime() const { return toTime_; }
  void SetToTime(float time) { toTime_ = time; }
  [[nodiscard]] float FromDistance() const { return fromDistance_; }
  void SetFromDistance(float distance) { fromDistance_ = distance; }
  [[nodiscard]] float ToDistance() const { return toDistance_; }
  void SetToDistance(float distance) { toDistance_ = distance; }
  [[nodiscard]] float FromSpeed() const { return fromSpeed_; }
  void SetFromSpeed(float speed) { fromSpeed_ = speed; }
  [[nodiscard]] float ToSpeed() const { return toSpeed_; }
  void SetToSpeed(float speed) { toSpeed_ = speed; }
  [[nodiscard]] const std::string& FromMarker() const { return fromMarker_; }
  void SetFromMarker(const std::string& marker) { fromMarker_ = marker; }
  [[nodiscard]] const std::string& ToMarker() const { return toMarker_; }
  void SetToMarker(const std::string& marker) { toMarker_ = marker; }
  [[nodiscard]] ControlPoint* FromSegment() const { return fromSegment_.Get(); }
  void SetFromSegment(ControlPoint* segment) { fromSegment_ = segment; }
  [[nodiscard]] ControlPoint* ToSegment() const { return toSegment_.Get(); }
  void SetToSegment(ControlPoint* segment) { toSegment_ = segment; }
  // Before the surface factor.
  [[nodiscard]] float CurrentSpeed() const { return currentSpeed_; }
  void SetCurrentSpeed(float speed) { currentSpeed_ = speed; }
  [[nodiscard]] const engine::AnimationCurve& SpeedOverDistanceCurve() const {
    return speedOverDistanceCurve_;
  }
  void SetSpeedOverDistanceCurve(const engine::AnimationCurve& curve) { speedOverDistanceCurve_ = curve; }
  [[nodiscard]] bool FastForwardNextFrame() const { return fastForwardNextFrame_; }
  void SetFastForwardNextFrame(bool fastForward) { fastForwardNextFrame_ = fastForward; }

  // --- derived, unclamped ---
  [[nodiscard]] float TimeDiff() const { return toTime_ - fromTime_; }
  // 1 when TimeDiff is 0.
  [[nodiscard]] float TimeProgress() const;
  [[nodiscard]] float DistanceDiff() const { return toDistance_ - fromDistance_; }
  // 1 when DistanceDiff is 0.
  [[nodiscard]] float DistanceProgress() const;
  [[nodiscard]] float SpeedDiff() const { return toSpeed_ - fromSpeed_; }

  engine::Event<> OnSpeedChangeOverTimeEnd{"CarSpeedController.OnSpeedChangeOverTimeEnd"};
  engine::Event<> OnSpeedChangeOverDistanceToMarkerEnd{
      "CarSpeedController.OnSpeedChangeOverDistanceToMarkerEnd"};
  engine::Event<> OnSpeedChangeOverDistanceValueEnd{"CarSpeedController.OnSpeedChangeOverDistanceValueEnd"};

  // The base speed of multiplier requests: baseSpeedVR in VR, else baseSpeed, fixed at
  // initialisation.
  float configBaseSpeed = 0.0f;

 protected:
  void OnDestroy() override;

 private:
  void OnFrontSegmentUpdated(const engine::splines::ControlPointReachedArgs& args);
  // The request's speed, or nothing (with one error naming the car) when the request gives
  // no finite speed.
  std::optional<float> FiniteSpeedValue(const SpeedRequest& value, const char* what) const;
  // Takes the curve of a distance-shaped change; logs when it gives no finite speed at its
  // start, which the shaped speed divides by.
  void TakeDistanceCurve(const engine::AnimationCurve* curveOverwrite, bool dividesByStart);
  // Front axle odometer: where the front follower would stand had the road since the last
  // distance-shaped change began been one spline.
  void ResetOdometer();
  void AdvanceOdometer(engine::splines::Spline* road, float position);
  void StepChange();
  void WriteSpeed();
  void Error(const std::string& message) const;

  SpeedChangeMode mode_ = SpeedChangeMode::None;
  float fromTime_ = 0.0f;
  float toTime_ = 0.0f;
  float fromDistance_ = 0.0f;
  float toDistance_ = 0.0f;
  float fromSpeed_ = 0.0f;
  float toSpeed_ = 0.0f;
  std::string fromMarker_;
  std::string toMarker_;
  engine::Ref<ControlPoint> fromSegment_;
  engine::Ref<ControlPoint> toSegment_;
  float currentSpeed_ = 0.0f;
  engine::AnimationCurve speedOverDistanceCurve_;
  bool fastForwardNextFrame_ = false;

  engine::Ref<CarSplineController> spline_;
  float odometer_ = 0.0f;
  engine::Ref<engine::splines::Spline> odometerSpline_;
  float odometerPosition_ = 0.0f;
};

}  // namespace Roadmoor::Car
