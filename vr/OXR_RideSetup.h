#pragma once
// OXR_RideSetup: a ride scene's setup. In VR it makes the ride's canvas targets once (each a
// copy of its template under its parent, drawn for its camera) and, with body IK on, gives
// the passenger's container the rig's body IK once.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/NodeTemplate.h"
#include "framework/references/HierarchyReferenceBase.h"
#include "vr/OXR_CanvasTarget.h"
#include "vr/OXR_SceneSetup.h"

namespace Roadmoor::VR {

class OXR_RideSetup : public OXR_SceneSetup {
 public:
  struct CanvasTargetSetup {
    Cindervale::Utility::HierarchyReference parent;
    Cindervale::Utility::HierarchyReference camera;
    std::shared_ptr<engine::NodeTemplate> targetTemplate;  // "template" in content
    engine::Ref<OXR_CanvasTarget> instantiatedTarget;
    bool templateRejected = false;  // its template held no canvas target: not copied again
  };

  std::vector<CanvasTargetSetup> canvasTargetSetups;
  bool useBodyIK = false;
  Cindervale::Utility::HierarchyReference roadmoorContainer;

  void FindReferences() override;

  static void Describe(engine::TypeBuilder<OXR_RideSetup>& t) {
    t.Field("canvasTargetSetups", &OXR_RideSetup::canvasTargetSetups)
        .Field("useBodyIK", &OXR_RideSetup::useBodyIK, false)
        .Field("roadmoorContainer", &OXR_RideSetup::roadmoorContainer);
  }

 private:
  void SetupCanvasTarget(CanvasTargetSetup& setup);
  void SetupBodyIK();
};

}  // namespace Roadmoor::VR
