#include "vr/VRTypes.h"

#include "engine/data/Reflection.h"
#include "vr/BackpackInteractable.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_CurvedCanvasLaserPointer.h"
#include "vr/OXR_Init.h"
#include "vr/OXR_Rig.h"
#include "vr/OXR_SubtitlesController.h"
#include "vr/RuntimeConfig.h"
#include "vr/XRForceMode.h"

namespace Roadmoor::VR {

void RegisterVRTypes() {
  using Cindervale::XRForceMode;
  engine::RegisterEnum<XRForceMode>(
      "Cindervale.XRForceMode",
      {{"None", XRForceMode::None}, {"Enabled", XRForceMode::Enabled}, {"Disabled", XRForceMode::Disabled}});
  engine::Reflect<Cindervale::RuntimeConfig>("Cindervale.RuntimeConfig");
  engine::Reflect<OXRBlackBackgroundBox>("Roadmoor.VR.OXRBlackBackgroundBox");
  engine::Reflect<OXR_Rig>("Roadmoor.VR.OXR_Rig");
  engine::Reflect<OXR_CurvedCanvasLaserPointer>("Roadmoor.VR.OXR_CurvedCanvasLaserPointer");
  engine::Reflect<OXR_Init>("Roadmoor.VR.OXR_Init");
  engine::Reflect<BackpackInteractable>("Roadmoor.VR.BackpackInteractable");
  engine::Reflect<OXR_SubtitlesController>("Roadmoor.VR.OXR_SubtitlesController")
      .Field("textMesh", &OXR_SubtitlesController::textMesh);
}

}  // namespace Roadmoor::VR
