/*
 * Moves the control points first and recomputes the path last. Positions are set outright, not
 * added, so enabling the component again gives the same shape.
 */
#include "vr/OXR_SplineModifier.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/splines/SplineControlPoint.h"
#include "vr/OXR.h"

namespace Roadmoor {

void OXR_SplineModifier::OnEnable() {
  if (VR::OXR::enabled) InitGliding();
}

void OXR_SplineModifier::InitGliding() {
  if (!VR::OXR::enabled) return;
  if (vrSplinePosition.size() < nonVRSplinePoints.size())
    engine::Log::Error("OXR_SplineModifier on '" + node().name() + "' has " +
                           std::to_string(vrSplinePosition.size()) + " VR positions for " +
                           std::to_string(nonVRSplinePoints.size()) +
                           " control points: the others keep theirs",
                       this);
  // With 3 positions and 5 points, points 0 to 2 move and 3 and 4 stay. Surplus positions are
  // ignored without an error.
  const std::size_t count = std::min(vrSplinePosition.size(), nonVRSplinePoints.size());
  for (std::size_t i = 0; i < count; ++i)
    if (engine::Node* point = nonVRSplinePoints[i].Get()) point->SetLocalPosition(vrSplinePosition[i]);
  // The empty test must come first, as front() on an empty vector is undefined.
  if (!nonVRSplinePoints.empty() && nonVRSplinePoints.front())
    if (auto* first = nonVRSplinePoints.front()->GetComponent<engine::splines::SplineControlPoint>())
      first->automaticTangents = true;
  // Comes after the moves and the tangent setting so that the path takes in both.
  if (spline) spline->Rebuild();
}

}  // namespace Roadmoor
