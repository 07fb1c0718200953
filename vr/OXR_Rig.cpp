#include "vr/OXR_Rig.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "vr/OXR.h"

namespace Roadmoor::VR {

void OXR_Rig::Awake() {
  if (OXR::enabled) staticRig = this;
}

void OXR_Rig::Init() {
  if (!OXR::enabled) return;
  if (isStaticRig) {
    engine::Log::Info("[OXR] Set staticRig to this.");
    staticRig = this;
  }
  node().SetActive(true);
}

void OXR_Rig::FadeHandsActive(bool active, float fadeDuration) {
  handsFade_.Start(*this, active ? 1.0f : 0.0f, fadeDuration);
}

}  // namespace Roadmoor::VR
