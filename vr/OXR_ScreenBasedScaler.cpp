/*
 * Measures from the static camera even while an override camera renders the world, and scales all
 * axes alike.
 */
#include "vr/OXR_ScreenBasedScaler.h"

#include <cmath>

#include "engine/core/Node.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::VR {

void OXR_ScreenBasedScaler::UpdateScale() {
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  const engine::Camera* camera = rig ? rig->staticCamera.Get() : nullptr;
  if (!camera || ReferenceDistance == 0.0f) return;
  const float d = glm::distance(camera->node().position(), node().position());
  // With the three fields at 1 and d = 3: 1 + 1 × (3 ÷ 1 × 1 − 1) = 3.
  const float scale = ReferenceScale + ScaleMultiplier * (d / ReferenceDistance * ReferenceScale - ReferenceDistance);
  if (std::isfinite(scale)) node().SetLocalScale(engine::Vector3(scale));
}

}  // namespace Roadmoor::VR
