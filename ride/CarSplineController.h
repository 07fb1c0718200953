#pragma once
// CarSplineController: the car's sub-controller that drives it along the road. The car has
// two followers, one per axle, that it moves itself inside its own step and keeps one axle
// distance apart; at junctions they ask the car's two branch selectors. Arrivals of the
// followers at control points become surface, segment and marker changes, and at a marked
// point the narrative event "SplineMarker." + the marker's name (front axle only, on every
// arrival). The rear axle reaching the loop end marker puts the car back on the loop begin
// marker in the same step, with the game event "OnLoopEnd".
//
// Step (UpdateSubController, only while Playing): open the window (arrivals count, the
// followers ask the selectors and play); front advances; rear advances; the distance fix;
// a pending jump is done (both followers at the target, the front ahead by the axle
// distance, inside the window, then the rear queue emptied); close the window (followers
// paused, the toolkit's own junction rule). Each of the three moves runs only while no jump
// is pending. Outside the window the followers stand still and their arrivals are ignored.
//
// Bad scene data: a car without both followers, without a start marker or with a start
// marker off the road logs one error naming the car at initialisation and stays Stopped.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/splines/SplineFollower.h"
#include "ride/CarConfig.h"
#include "ride/CarModes.h"
#include "ride/FrontBranchSelector.h"
#include "ride/RearBranchSelector.h"
#include "ride/RegisteredSplineMarker.h"
#include "ride/RoadSurface.h"
#include "ride/SubController.h"

namespace Roadmoor::Car {

class RegisteredCarController;

class CarSplineController : public SubController<CarConfig, RegisteredCarController> {
 public:
  using PlayState = CarSplinePlayState;
  using ControlPoint = engine::splines::SplineControlPoint;
  using Follower = engine::splines::SplineFollower;
  using SegmentUpdateEvent = engine::Event<const engine::splines::ControlPointReachedArgs&>;
  using MarkerUpdateEvent = engine::Event<RegisteredSplineMarker&>;
  using NameSet = std::unordered_set<std::string>;

  void InitSubController() override;
  void UpdateSubController(float deltaTime) override;
  void Deinit() override;

  // The jump happens in the next step; a marker without a control point logs one error and
  // changes nothing.
  void JumpTo(RegisteredSplineMarker* splineMarker);
  void JumpTo(ControlPoint* controlPoint);
  void Play() { currentPlayState_ = PlayState::Playing; }
  void Pause() { currentPlayState_ = PlayState::Paused; }
  // Stopped, then the distance fix once, outside the window: the arrivals it causes raise
  // no car events and junctions follow the toolkit's own rule.
  void Stop();

  // Fills segments with the junction's points a car at current, moving in direction, may
  // take (not the last point of a spline, not turning away more than the configured
  // angle) and markers, in parallel, with each branch's marker (null when none, or when
  // blacklisted).
  void FilterSegments(ControlPoint& current, engine::splines::MovementDirection direction,
                      const std::vector<ControlPoint*>& junctionControlPoints,
                      std::vector<ControlPoint*>& segments, std::vector<RegisteredSplineMarker*>& markers);

  // --- views ---
  [[nodiscard]] float Speed() const;
  void SetSpeed(float speed);
  [[nodiscard]] engine::Vector3 FrontPosition() const;
  [[nodiscard]] engine::Vector3 RearPosition() const;
  [[nodiscard]] engine::Vector3 FrontForward() const;
  [[nodiscard]] engine::Vector3 RearForward() const;
  [[nodiscard]] float FrontDistance() const;
  [[nodiscard]] float RearDistance() const;
  [[nodiscard]] engine::splines::MovementDirection FrontDirection() const;
  [[nodiscard]] engine::splines::MovementDirection RearDirection() const;
  [[nodiscard]] engine::splines::Spline* FrontSpline() const;
  [[nodiscard]] engine::splines::Spline* RearSpline() const;
  // The front selector's pending decisions; null without a front selector.
  [[nodiscard]] std::vector<std::string>* Decisions() const;
  [[nodiscard]] NameSet& Blacklist() { return _blacklist; }
  [[nodiscard]] NameSet& PreferredMarkers() { return _preferredMarkers; }
  [[nodiscard]] NameSet& DebugPreferredMarkers() { return _debugPreferredMarkers; }

  // --- state ---
  [[nodiscard]] PlayState CurrentPlayState() const { return currentPlayState_; }
  void SetCurrentPlayState(PlayState state) { currentPlayState_ = state; }
  [[nodiscard]] ControlPoint* FrontSegment() const { return frontSegment_.Get(); }
  [[nodiscard]] ControlPoint* RearSegment() const { return rearSegment_.Get(); }
  [[nodiscard]] RegisteredSplineMarker* FrontMarker() const { return frontMarker_.Get(); }
  [[nodiscard]] RegisteredSplineMarker* RearMarker() const { return rearMarker_.Get(); }
  [[nodiscard]] RoadSurface* FrontSurface() const { return frontSurface_.get(); }
  [[nodiscard]] RoadSurface* RearSurface() const { return rearSurface_.get(); }
  Car::AutoMode AutoMode = Car::AutoMode::None;
  Car::DecisionMode DecisionMode = Car::DecisionMode::None;

  SegmentUpdateEvent OnFrontSegmentUpdated{"CarSplineController.OnFrontSegmentUpdated"};
  SegmentUpdateEvent OnRearSegmentUpdated{"CarSplineController.OnRearSegmentUpdated"};
  MarkerUpdateEvent OnFrontMarkerReached{"CarSplineController.OnFrontMarkerReached"};
  MarkerUpdateEvent OnRearMarkerReached{"CarSplineController.OnRearMarkerReached"};
  engine::Event<> OnFrontSurfaceUpdated{"CarSplineController.OnFrontSurfaceUpdated"};
  engine::Event<> OnRearSurfaceUpdated{"CarSplineController.OnRearSurfaceUpdated"};
  engine::Event<> OnAnySurfaceUpdated{"CarSplineController.OnAnySurfaceUpdated"};
  engine::Event<> OnLoopEnd{"CarSplineController.OnLoopEnd"};

  static void Describe(engine::TypeBuilder<CarSplineController>& t);

  // Set in the editor.
  engine::Ref<Follower> _frontController;
  engine::Ref<Follower> _rearController;
  engine::Ref<FrontBranchSelector> _frontBranchSelector;
  engine::Ref<RearBranchSelector> _rearBranchSelector;
  engine::Ref<RegisteredSplineMarker> _startSplineMarker;
  engine::Ref<RegisteredSplineMarker> _loopBeginMarker;
  engine::Ref<RegisteredSplineMarker> _loopEndMarker;
  engine::Ref<RegisteredCarController> _carController;

 private:
  // Whether the scene data lets the car drive; logs what is missing.
  bool CheckSceneData();
  void OpenWindow(Follower& front, Follower& rear);
  void CloseWindow(Follower& front, Follower& rear);
  void PerformJump(Follower& front, Follower& rear);
  void DistanceFix();
  void OnFrontControlPointReached(const engine::splines::ControlPointReachedArgs& args);
  void OnRearControlPointReached(const engine::splines::ControlPointReachedArgs& args);
  // The surface marker's surface when it differs from current, after raising the side's
  // event and then the any-side one; else current.
  std::shared_ptr<RoadSurface> TryInvokeSurfaceChangeEvent(const std::shared_ptr<RoadSurface>& current,
                                                           ControlPoint& controlPoint,
                                                           engine::Event<>& sideEvent);
  ControlPoint* TryInvokeSegmentChangeEvent(ControlPoint* current,
                                            const engine::splines::ControlPointReachedArgs& args,
                                            SegmentUpdateEvent& event);

  NameSet _blacklist;
  NameSet _preferredMarkers;
  NameSet _debugPreferredMarkers;
  engine::Ref<ControlPoint> _pendingJumpTarget;
  bool _reactToControlPointEvents = false;
  // Initialised with the scene data it needs; a car that is not never moves.
  bool ready_ = false;
  PlayState currentPlayState_ = PlayState::Playing;
  engine::Ref<ControlPoint> frontSegment_;
  engine::Ref<ControlPoint> rearSegment_;
  engine::Ref<RegisteredSplineMarker> frontMarker_;
  engine::Ref<RegisteredSplineMarker> rearMarker_;
  std::shared_ptr<RoadSurface> frontSurface_;
  std::shared_ptr<RoadSurface> rearSurface_;
};

}  // namespace Roadmoor::Car
