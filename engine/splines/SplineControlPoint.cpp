/*
 * Ties a control point to the spline on its parent node. The spline's rebuild writes the point's
 * index and distance, so the getters go through GetSpline, which triggers a pending rebuild before
 * they read.
 */
#include "engine/splines/SplineControlPoint.h"

#include "engine/core/Node.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineJunction.h"

namespace engine::splines {

Spline* SplineControlPoint::ParentSpline() {
  if (!parentFound_) {
    Node* parent = node().parent();
    parent_ = parent ? parent->GetComponent<Spline>() : nullptr;
    // A miss is remembered too, so the parent is searched only once.
    parentFound_ = true;
  }
  return parent_.Get();
}

Spline* SplineControlPoint::GetSpline() {
  // The spline reads its points lazily; asking it brings this point's place up to date.
  if (Spline* parent = ParentSpline()) (void)parent->ControlPoints();
  return spline_.Get();
}

float SplineControlPoint::Distance() { return GetSpline() ? distance_ : 0.0f; }

int SplineControlPoint::Index() { return GetSpline() ? index_ : -1; }

bool SplineControlPoint::IsLastControlPoint() {
  Spline* spline = GetSpline();
  return spline && index_ == spline->ControlPointCount() - 1;
}

void SplineControlPoint::Awake() {
  if (Spline* spline = ParentSpline()) spline->MarkDirty();
}

void SplineControlPoint::OnDestroy() {
  // Spline and junction list raw pointers, so both must drop this point before it goes.
  if (Spline* spline = spline_.Get()) spline->Forget(*this);
  if (SplineJunction* junction = junction_.Get()) junction->Forget(*this);
}

}  // namespace engine::splines
