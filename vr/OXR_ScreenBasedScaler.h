#pragma once
// OXR_ScreenBasedScaler: scales its node with the distance d to the rig's static camera, when
// enabled and at every late update: ReferenceScale + ScaleMultiplier × (d ÷ ReferenceDistance ×
// ReferenceScale − ReferenceDistance). A ReferenceDistance of 0 keeps the scale, and so does a
// missing rig or camera.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace Roadmoor::VR {

class OXR_ScreenBasedScaler : public engine::Component {
 public:
  float ReferenceDistance = 1.0f;
  float ReferenceScale = 1.0f;
  float ScaleMultiplier = 1.0f;

  void UpdateScale();

  static void Describe(engine::TypeBuilder<OXR_ScreenBasedScaler>& t) {
    t.Field("ReferenceDistance", &OXR_ScreenBasedScaler::ReferenceDistance, 1.0f)
        .Field("ReferenceScale", &OXR_ScreenBasedScaler::ReferenceScale, 1.0f)
        .Field("ScaleMultiplier", &OXR_ScreenBasedScaler::ScaleMultiplier, 1.0f);
  }

 protected:
  void OnEnable() override { UpdateScale(); }
  void LateUpdate() override { UpdateScale(); }
};

}  // namespace Roadmoor::VR
