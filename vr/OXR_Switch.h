#pragma once
// OXR_Switch: a scene's per-presentation switch, acted on once at creation: in VR vrEnabled
// is raised and the VR lists applied, in the flat game vrDisabled and the flat lists.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "engine/data/Reflection.h"
#include "vr/OXR.h"

namespace Roadmoor::VR {

class OXR_Switch : public engine::Component {
 public:
  engine::BoundEvent<> vrEnabled;
  engine::BoundEvent<> vrDisabled;
  std::vector<engine::Ref<engine::Node>> enableOnVR;
  std::vector<engine::Ref<engine::Node>> disableOnVR;
  std::vector<engine::Ref<engine::Node>> enableOnNonVR;
  std::vector<engine::Ref<engine::Node>> disableOnNonVR;

  static void Describe(engine::TypeBuilder<OXR_Switch>& t) {
    t.Field("vrEnabled", &OXR_Switch::vrEnabled)
        .Field("vrDisabled", &OXR_Switch::vrDisabled)
        .Field("enableOnVR", &OXR_Switch::enableOnVR)
        .Field("disableOnVR", &OXR_Switch::disableOnVR)
        .Field("enableOnNonVR", &OXR_Switch::enableOnNonVR)
        .Field("disableOnNonVR", &OXR_Switch::disableOnNonVR);
  }

 protected:
  void Awake() override {
    const bool vr = OXR::enabled;
    (vr ? vrEnabled : vrDisabled).Invoke();
    for (const auto& node : vr ? enableOnVR : enableOnNonVR)
      if (node) node->SetActive(true);
    for (const auto& node : vr ? disableOnVR : disableOnNonVR)
      if (node) node->SetActive(false);
  }
};

}  // namespace Roadmoor::VR
