/*
 * Ties a road name to the control point on the same node and builds the event name the narrative
 * listens for.
 */
#include "ride/RegisteredSplineMarker.h"

#include "framework/logging/Dbg.h"

namespace Roadmoor::Car {

void RegisteredSplineMarker::Awake() {
  RegisteredAssetBase::Awake();
  TryInit();
}

void RegisteredSplineMarker::TryInit() {
  if (_splineSegmentInitialized) return;
  _splineSegment = GetComponent<engine::splines::SplineControlPoint>();
  if (!_splineSegment) Tarnwick::Dbg::LogError("No attached spline segment component found!", this);
  // Set even when the lookup failed, so the error is logged once and no later call searches again.
  _splineSegmentInitialized = true;
  // Listeners added before the first TryInit are lost here; subscribe afterwards.
  OnFrontMarkerReached.RemoveAllListeners();
  OnRearMarkerReached.RemoveAllListeners();
}

const std::string& RegisteredSplineMarker::NarrativeEventName() {
  // Built on first use and then kept, so a later rename doesn't reach it. "Bridge" gives
  // "SplineMarker.Bridge".
  if (narrativeEventName_.empty()) narrativeEventName_ = "SplineMarker." + _markerName;
  return narrativeEventName_;
}

const std::string* RegisteredSplineMarker::GetMarkerName(
    const engine::splines::SplineControlPoint& controlPoint) {
  const auto* marker = controlPoint.GetComponent<RegisteredSplineMarker>();
  return marker ? &marker->_markerName : nullptr;
}

void RegisteredSplineMarker::Describe(engine::TypeBuilder<RegisteredSplineMarker>& t) {
  t.Field("_markerName", &RegisteredSplineMarker::_markerName);
}

}  // namespace Roadmoor::Car
