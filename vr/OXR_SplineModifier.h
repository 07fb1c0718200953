#pragma once
// OXR_SplineModifier: gives a glider path its VR shape: in VR, once enabled, each control
// point takes its VR local position (by index), the first segment smooths its tangents, and
// the path is recomputed. Points without a VR position keep theirs, with one error.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/splines/Spline.h"

namespace Roadmoor {

class OXR_SplineModifier : public engine::Component {
 public:
  engine::Ref<engine::splines::Spline> spline;
  std::vector<engine::Ref<engine::Node>> nonVRSplinePoints;
  std::vector<engine::Vector3> vrSplinePosition;

  void InitGliding();

  static void Describe(engine::TypeBuilder<OXR_SplineModifier>& t) {
    t.Field("spline", &OXR_SplineModifier::spline)
        .Field("nonVRSplinePoints", &OXR_SplineModifier::nonVRSplinePoints)
        .Field("vrSplinePosition", &OXR_SplineModifier::vrSplinePosition);
  }

 protected:
  void OnEnable() override;
};

}  // namespace Roadmoor
