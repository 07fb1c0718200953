/*
 * Drives a car's front and rear followers along the road and turns their arrivals into car events.
 * InitSubController checks the scene data, subscribes to both followers and sets ready_, without
 * which a step does nothing. Moving a follower calls back into the arrival handlers, which update
 * the segment, surface and marker state and may record a jump in _pendingJumpTarget. The step
 * tests that target before each further move and carries the jump out last.
 */
#include "ride/CarSplineController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineJunction.h"
#include "flow/GameManager.h"
#include "framework/events/GameEventSystem.h"
#include "framework/logging/CompositeFormat.h"
#include "framework/logging/Dbg.h"
#include "ride/RegisteredCarController.h"
#include "ride/RoadSurfaceMarker.h"

namespace Roadmoor::Car {

namespace {

using engine::splines::ControlPointReachedArgs;
using engine::splines::MovementDirection;

RegisteredSplineMarker* MarkerOn(const engine::splines::SplineControlPoint* point) {
  return point ? point->GetComponent<RegisteredSplineMarker>() : nullptr;
}

void QueueNarrativeEvent(const std::string& event) {
  if (!GameManager::IsInstantiated()) return;
  if (NarrativeSystemManager* hub = GameManager::Instance()->NarrativeSystemManager())
    hub->eventSystem.SendEvent(event);
}

}  // namespace

// Stops at the first thing the car cannot drive without. Missing selectors are looked at last,
// because they are logged but do not fail the check.
bool CarSplineController::CheckSceneData() {
  const std::string car = "[CAR] Car <i>'" + node().name() + "'</i> ";
  if (!_frontController || !_rearController) {
    engine::Log::Error(car + "needs a front and a rear follower; it stays stopped", this);
    return false;
  }
  if (!_startSplineMarker) {
    engine::Log::Error(car + "has no start marker; it stays stopped", this);
    return false;
  }
  _startSplineMarker->TryInit();
  ControlPoint* start = _startSplineMarker->SplineSegment();
  if (!start || !start->GetSpline()) {
    engine::Log::Error(car + "starts at marker <i>'" + _startSplineMarker->MarkerName() +
                           "'</i>, which is on no road; it stays stopped",
                       this);
    return false;
  }
  if (!_frontBranchSelector || !_rearBranchSelector)
    engine::Log::Error(car + "has no branch selectors; at junctions it follows the road's own rule", this);
  return true;
}

void CarSplineController::InitSubController() {
  // Done before the check, so that the followers of a car that fails it are paused too and do not
  // run on their own.
  for (Follower* follower : {_frontController.Get(), _rearController.Get()})
    if (follower) follower->Pause();
  ready_ = CheckSceneData();
  if (!ready_) {
    currentPlayState_ = PlayState::Stopped;
    return;
  }
  const CarConfig* config = Config();
  Follower& front = *_frontController;
  Follower& rear = *_rearController;
  if (_rearBranchSelector) _rearBranchSelector->Init(this);
  if (_frontBranchSelector) _frontBranchSelector->Init(this, _rearBranchSelector.Get());
  if (config) {
    _blacklist = NameSet(config->blacklistMarkers.begin(), config->blacklistMarkers.end());
    _preferredMarkers = NameSet(config->preferredMarkers.begin(), config->preferredMarkers.end());
    _debugPreferredMarkers =
        NameSet(config->debugPreferredMarkers.begin(), config->debugPreferredMarkers.end());
  }
  // Listeners added before this point are lost, so other code has to subscribe after this
  // sub-controller is initialised.
  for (auto* event : {&OnFrontSegmentUpdated, &OnRearSegmentUpdated}) event->RemoveAllListeners();
  for (auto* event : {&OnFrontMarkerReached, &OnRearMarkerReached}) event->RemoveAllListeners();
  for (auto* event : {&OnFrontSurfaceUpdated, &OnRearSurfaceUpdated, &OnAnySurfaceUpdated, &OnLoopEnd})
    event->RemoveAllListeners();
  front.SetDirection(MovementDirection::Forward);
  rear.SetDirection(MovementDirection::Forward);
  // The rear arrival handler compares the loop end's control point without initialising the
  // marker, so that is done here.
  if (_loopBeginMarker) _loopBeginMarker->TryInit();
  if (_loopEndMarker) _loopEndMarker->TryInit();
  _reactToControlPointEvents = false;
  front.onControlPointReached +=
      SegmentUpdateEvent::Listener(this, &CarSplineController::OnFrontControlPointReached);
  rear.onControlPointReached +=
      SegmentUpdateEvent::Listener(this, &CarSplineController::OnRearControlPointReached);
  // The first step, with no time, puts the car on its start.
  _pendingJumpTarget = _startSplineMarker->SplineSegment();
  UpdateSubController(0.0f);
  if (config) {
    // Set only after the first step: if the front axle meets a junction while it moves ahead of
    // the start, the branch is chosen with the earlier modes, None on a new controller.
    AutoMode = config->autoMode;
    DecisionMode = config->decisionMode;
  }
  SetSpeed(Speed());
  // Overrides what the first step's arrivals recorded, although the front axle already stands one
  // axle distance further on.
  frontSegment_ = rearSegment_ = _startSplineMarker->SplineSegment();
  frontSurface_ = rearSurface_ = config ? config->startSurface : nullptr;
  // Left to the end because the step above moves the car only while the state is Playing; a
  // configured Paused or Stopped would have kept it off its start.
  currentPlayState_ = config ? config->startPlayState : PlayState::Playing;
}

void CarSplineController::Deinit() {
  if (!ready_) return;
  if (Follower* front = _frontController.Get())
    front->onControlPointReached -=
        SegmentUpdateEvent::Listener(this, &CarSplineController::OnFrontControlPointReached);
  if (Follower* rear = _rearController.Get())
    rear->onControlPointReached -=
        SegmentUpdateEvent::Listener(this, &CarSplineController::OnRearControlPointReached);
}

void CarSplineController::UpdateSubController(float deltaTime) {
  if (!ready_ || currentPlayState_ != PlayState::Playing) return;
  Follower* front = _frontController.Get();
  Follower* rear = _rearController.Get();
  if (!front || !rear) return;
  OpenWindow(*front, *rear);
  // The front goes first because at a junction its selector queues the choice for the rear
  // selector. Each line tests the target afresh, since the loop end or a listener can ask for a
  // jump during the move before.
  if (!_pendingJumpTarget) front->Advance(deltaTime);
  if (!_pendingJumpTarget) rear->Advance(deltaTime);
  if (!_pendingJumpTarget) DistanceFix();
  // Comes after the distance fix because that also moves a follower and can bring the rear axle to
  // the loop end.
  if (_pendingJumpTarget) PerformJump(*front, *rear);
  CloseWindow(*front, *rear);
}

void CarSplineController::OpenWindow(Follower& front, Follower& rear) {
  _reactToControlPointEvents = true;
  rear.SetJunctionBehaviour(engine::splines::JunctionBehaviour::Custom);
  rear.SetCustomSelector(_rearBranchSelector.Get());
  front.SetJunctionBehaviour(engine::splines::JunctionBehaviour::Custom);
  front.SetCustomSelector(_frontBranchSelector.Get());
  front.Play();
  rear.Play();
}

void CarSplineController::CloseWindow(Follower& front, Follower& rear) {
  _reactToControlPointEvents = false;
  for (Follower* follower : {&front, &rear}) {
    follower->SetJunctionBehaviour(engine::splines::JunctionBehaviour::FollowUp);
    follower->SetCustomSelector(nullptr);
    follower->Pause();
  }
}

// With a target at 40 and an axle distance of 3, both followers are put at 40 and the front then
// moves on to 43. It is advanced, not placed, so that it can cross a junction on the way.
void CarSplineController::PerformJump(Follower& front, Follower& rear) {
  ControlPoint& target = *_pendingJumpTarget;
  for (Follower* follower : {&front, &rear}) {
    follower->SetSpline(target.GetSpline());
    follower->SetPosition(target.Distance());
    follower->Refresh();
  }
  const CarConfig* config = Config();
  front.Advance(config ? config->axleDistance : 0.0f, front.Direction());
  _pendingJumpTarget = nullptr;
  if (_rearBranchSelector) _rearBranchSelector->Decisions.clear();
}

void CarSplineController::DistanceFix() {
  Follower* front = _frontController.Get();
  Follower* rear = _rearController.Get();
  const CarConfig* config = Config();
  if (!front || !rear || !config) return;
  // Positions are measured along a spline, so the gap can be taken only while both axles are on
  // the same one.
  if (front->GetSpline() != rear->GetSpline()) return;
  if (rear->Position() > front->Position()) return;
  // With an axle distance of 3, a front at 50 and a rear at 46.5 give 0.5, and the rear moves up
  // by that much. A rear at 47.5 gives -0.5, and the front moves on instead. Both corrections go
  // forward.
  const float error = front->Position() - rear->Position() - config->axleDistance;
  if (std::fabs(error) < config->distanceErrorThreshold) return;
  if (error < 0.0f) {
    const float magnitude = -error;
    engine::Log::Info(
        Tarnwick::FormatComposite("[CAR] Teleport by Via FIX method. FRONT is teleported by {0}", magnitude),
        this);
    front->Advance(magnitude, MovementDirection::Forward);
  } else {
    engine::Log::Info("[CAR] Teleport by Via FIX method. REAR is teleported.", this);
    rear->Advance(error, MovementDirection::Forward);
  }
}

void CarSplineController::Stop() {
  currentPlayState_ = PlayState::Stopped;
  if (ready_) DistanceFix();
}

void CarSplineController::JumpTo(RegisteredSplineMarker* splineMarker) {
  if (!splineMarker) return;
  splineMarker->TryInit();
  ControlPoint* point = splineMarker->SplineSegment();
  if (!point) {
    Tarnwick::Dbg::LogError(
        "Can't jump to marker <i>'" + splineMarker->MarkerName() + "'</i>: it has no control point",
        splineMarker);
    return;
  }
  JumpTo(point);
}

// Only records the target, so a jump asked for while the car is paused waits until it plays again.
// A later request replaces an earlier one; a point that is null or on no spline is ignored without
// a log.
void CarSplineController::JumpTo(ControlPoint* controlPoint) {
  if (controlPoint && controlPoint->GetSpline()) _pendingJumpTarget = controlPoint;
}

// Surfaces are compared by identity, not by content. The caller stores the result only after both
// events have run, so a listener that asks for FrontSurface() or RearSurface() still gets the old
// one.
std::shared_ptr<RoadSurface> CarSplineController::TryInvokeSurfaceChangeEvent(
    const std::shared_ptr<RoadSurface>& current, ControlPoint& controlPoint, engine::Event<>& sideEvent) {
  const auto* marker = controlPoint.GetComponent<RoadSurfaceMarker>();
  if (!marker || !marker->_roadSurface || marker->_roadSurface == current) return current;
  sideEvent.Invoke();
  OnAnySurfaceUpdated.Invoke();
  return marker->_roadSurface;
}

// The caller stores the new segment only after the event, so listeners must take it from args;
// FrontSegment() or RearSegment() still names the previous one.
CarSplineController::ControlPoint* CarSplineController::TryInvokeSegmentChangeEvent(
    ControlPoint* current, const ControlPointReachedArgs& args, SegmentUpdateEvent& event) {
  if (&args.controlPoint == current) return current;
  event.Invoke(args);
  return &args.controlPoint;
}

void CarSplineController::OnFrontControlPointReached(const ControlPointReachedArgs& args) {
  if (!_reactToControlPointEvents) return;
  frontSurface_ = TryInvokeSurfaceChangeEvent(frontSurface_, args.controlPoint, OnFrontSurfaceUpdated);
  frontSegment_ = TryInvokeSegmentChangeEvent(frontSegment_.Get(), args, OnFrontSegmentUpdated);
  // Becomes null at an unmarked point, so FrontMarker() tells of the last point reached, not of
  // the last marker passed.
  frontMarker_ = MarkerOn(frontSegment_.Get());
  if (RegisteredSplineMarker* marker = frontMarker_.Get()) {
    OnFrontMarkerReached.Invoke(*marker);
    if (RegisteredCarController* car = MasterController()) marker->OnFrontMarkerReached.Invoke(*car);
    QueueNarrativeEvent(marker->NarrativeEventName());
  }
}

void CarSplineController::OnRearControlPointReached(const ControlPointReachedArgs& args) {
  if (!_reactToControlPointEvents) return;
  // Tested before any rear state changes, so at the loop end the rear segment, surface and marker
  // keep their values from the previous arrival.
  if (_loopEndMarker && _loopBeginMarker && _loopEndMarker->SplineSegment() == &args.controlPoint) {
    static const std::string LOOP_END_EVENT = "OnLoopEnd";
    // Only sets the target, since the rear follower is still in the middle of its move. Listeners
    // of both events below therefore run before the car has left the loop end.
    JumpTo(_loopBeginMarker.Get());
    GameEventSystem::SendImmediateEvent(LOOP_END_EVENT);
    OnLoopEnd.Invoke();
    return;
  }
  rearSurface_ = TryInvokeSurfaceChangeEvent(rearSurface_, args.controlPoint, OnRearSurfaceUpdated);
  rearSegment_ = TryInvokeSegmentChangeEvent(rearSegment_.Get(), args, OnRearSegmentUpdated);
  rearMarker_ = MarkerOn(rearSegment_.Get());
  if (RegisteredSplineMarker* marker = rearMarker_.Get()) {
    OnRearMarkerReached.Invoke(*marker);
    if (RegisteredCarController* car = MasterController()) marker->OnRearMarkerReached.Invoke(*car);
  }
}

// Each accepted branch adds one entry to both lists, so an index means the same branch in either,
// in the junction's order. Both may end up empty, which callers have to handle.
void CarSplineController::FilterSegments(ControlPoint& current, MovementDirection direction,
                                         const std::vector<ControlPoint*>& junctionControlPoints,
                                         std::vector<ControlPoint*>& segments,
                                         std::vector<RegisteredSplineMarker*>& markers) {
  segments.clear();
  markers.clear();
  const CarConfig* config = Config();
  const float maxAngle = config ? config->maxBranchDivergenceAngle : 90.0f;
  const int maxScan = config ? config->maxSplineMarkerScanCount : 10;
  engine::splines::Spline* currentSpline = current.GetSpline();
  for (ControlPoint* branch : junctionControlPoints) {
    engine::splines::Spline* branchSpline = branch->GetSpline();
    if (!branchSpline || branch->IsLastControlPoint()) continue;
    if (currentSpline &&
        engine::splines::SplineJunction::Angle(*currentSpline, current, direction, *branch) > maxAngle)
      continue;
    RegisteredSplineMarker* marker = nullptr;
    // A branch spline of 4 points with a limit of 10 gives 4 looks, one of 25 gives 10, and a
    // limit of 0 still gives 1, so the branch point itself is always looked at.
    const int scan = std::max(1, std::min(branchSpline->ControlPointCount(), maxScan));
    ControlPoint* at = branch;
    for (int i = 0; i < scan && at; ++i) {
      if ((marker = MarkerOn(at))) break;
      if (at->IsLastControlPoint()) break;
      at = branchSpline->NextControlPoint(*at);
    }
    // Only the nearest marker counts; one behind a blacklisted marker is not looked for. The
    // branch stays listed, so it cannot be chosen by name but is still open to the random and
    // default choices.
    if (marker && _blacklist.contains(marker->MarkerName())) marker = nullptr;
    segments.push_back(branch);
    markers.push_back(marker);
  }
}

float CarSplineController::Speed() const { return _frontController ? _frontController->Speed() : 0.0f; }

void CarSplineController::SetSpeed(float speed) {
  if (Follower* front = _frontController.Get()) front->SetSpeed(speed);
  if (Follower* rear = _rearController.Get()) rear->SetSpeed(speed);
}

// Without a follower these views give neutral values, so a position of zero does not prove that
// the axle is there; FrontSpline() and RearSpline() give null in that case.
engine::Vector3 CarSplineController::FrontPosition() const {
  return _frontController ? _frontController->node().position() : engine::Vector3(0.0f);
}
engine::Vector3 CarSplineController::RearPosition() const {
  return _rearController ? _rearController->node().position() : engine::Vector3(0.0f);
}
engine::Vector3 CarSplineController::FrontForward() const {
  return _frontController ? _frontController->node().forward() : engine::Vector3(0, 0, 1);
}
engine::Vector3 CarSplineController::RearForward() const {
  return _rearController ? _rearController->node().forward() : engine::Vector3(0, 0, 1);
}
float CarSplineController::FrontDistance() const {
  return _frontController ? _frontController->Position() : 0.0f;
}
float CarSplineController::RearDistance() const {
  return _rearController ? _rearController->Position() : 0.0f;
}
MovementDirection CarSplineController::FrontDirection() const {
  return _frontController ? _frontController->Direction() : MovementDirection::Forward;
}
MovementDirection CarSplineController::RearDirection() const {
  return _rearController ? _rearController->Direction() : MovementDirection::Forward;
}
engine::splines::Spline* CarSplineController::FrontSpline() const {
  return _frontController ? _frontController->GetSpline() : nullptr;
}
engine::splines::Spline* CarSplineController::RearSpline() const {
  return _rearController ? _rearController->GetSpline() : nullptr;
}
// Hands out the selector's own list, not a copy, so a caller's changes count at the next junction.
std::vector<std::string>* CarSplineController::Decisions() const {
  return _frontBranchSelector ? &_frontBranchSelector->Decisions : nullptr;
}

void CarSplineController::Describe(engine::TypeBuilder<CarSplineController>& t) {
  t.Field("_frontController", &CarSplineController::_frontController)
      .Field("_rearController", &CarSplineController::_rearController)
      .Field("_frontBranchSelector", &CarSplineController::_frontBranchSelector)
      .Field("_rearBranchSelector", &CarSplineController::_rearBranchSelector)
      .Field("_startSplineMarker", &CarSplineController::_startSplineMarker)
      .Field("_loopBeginMarker", &CarSplineController::_loopBeginMarker)
      .Field("_loopEndMarker", &CarSplineController::_loopEndMarker)
      .Field("_carController", &CarSplineController::_carController);
}

}  // namespace Roadmoor::Car
