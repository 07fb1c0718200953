#pragma once
// RegisteredSplineMarker: a named point on the road, on a control point's node. It is kept
// in the scene-object registry under its marker name (not its node's name), so the narrative
// graph speaks of the road in these names. Registering follows RegisteredAssetBase; right
// after, the marker finds its control point (TryInit).
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/splines/SplineControlPoint.h"
#include "interaction/IRegisteredObject.h"
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor::Car {

class RegisteredCarController;

class RegisteredSplineMarker : public RegisteredAssetBase<RegisteredSplineMarker>, public IRegisteredObject {
 public:
  using OnMarkerReachedEvent = engine::Event<RegisteredCarController&>;

  // A car's front or rear axle reached the marker's control point.
  OnMarkerReachedEvent OnFrontMarkerReached{"RegisteredSplineMarker.OnFrontMarkerReached"};
  OnMarkerReachedEvent OnRearMarkerReached{"RegisteredSplineMarker.OnRearMarkerReached"};

  // Finds the control point on the marker's own node, once; any later call does nothing.
  // Without one it logs "No attached spline segment component found!" and nothing can
  // jump to the marker.
  void TryInit();
  // Null until TryInit, and when the node carries no control point.
  [[nodiscard]] engine::splines::SplineControlPoint* SplineSegment() const { return _splineSegment.Get(); }
  [[nodiscard]] const std::string& MarkerName() const { return _markerName; }
  [[nodiscard]] std::string RegisteredObjectName() const override { return _markerName; }
  // "SplineMarker." and the name: what the ride's narrative hears when a car reaches it.
  [[nodiscard]] const std::string& NarrativeEventName();

  // The marker name of the marker on the point's node; null when it carries none.
  [[nodiscard]] static const std::string* GetMarkerName(
      const engine::splines::SplineControlPoint& controlPoint);

  static void Describe(engine::TypeBuilder<RegisteredSplineMarker>& t);

  // Set in the editor.
  std::string _markerName;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::splines::SplineControlPoint> _splineSegment;
  bool _splineSegmentInitialized = false;
  std::string narrativeEventName_;
};

}  // namespace Roadmoor::Car
