#pragma once
// OXR_Init: the VR start-up, on the first scene (build index 0). At creation it publishes
// runtimeConfig; at start it decides whether VR is wanted (yes, unless the command line holds
// cmdLineDisableVR), starts or stops the headset runtime to match, sets OXR::enabled for the
// rest of the process, initialises the rig when VR is on and loads build index 1. It runs
// once; its log lines go to the engine's log as they stand.
//
// Routine, begun in Start (frame step 4):
//   1. log the loader manager's flags; end of frame
//   2. the flag = whether the XR display runs; log it with the device
//   3. not running, wanted: initialise the loader (awaited), start the subsystems when it
//      completed; end of frame; the flag = true, complete or not
//   4. running, not wanted: end of frame; stop the subsystems, deinitialise; end of frame;
//      the flag = false
//   5. otherwise nothing is started or stopped
//   6. log the display, the device and the flag
//   7. the flag on: the rig's Init
//   8. load build index 1, replacing every scene but the persistent one
//   9. one frame, and done
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "vr/OXR_Rig.h"
#include "vr/RuntimeConfig.h"

namespace Roadmoor::VR {

class OXR_Init : public engine::Component {
 public:
  std::shared_ptr<Cindervale::RuntimeConfig> runtimeConfig;
  engine::Ref<OXR_Rig> oxrRig;
  std::string cmdLineDisableVR = "noVR";

  static void Describe(engine::TypeBuilder<OXR_Init>& t) {
    t.Field("runtimeConfig", &OXR_Init::runtimeConfig)
        .Field("oxrRig", &OXR_Init::oxrRig)
        .Field("cmdLineDisableVR", &OXR_Init::cmdLineDisableVR, std::string("noVR"));
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine InitRoutine(bool isWantedVR);

  engine::WaitForEndOfFrame eof;
};

}  // namespace Roadmoor::VR
