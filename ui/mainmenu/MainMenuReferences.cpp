/*
 * Fades the replay screen through the VR rig; without a rig or a box nothing happens.
 */
#include "ui/mainmenu/MainMenuReferences.h"

#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

void MainMenuReferences::ReplayScreen::FadeScreen() {
  auto* rig = VR::OXR_Rig::staticRig.Get();
  if (auto* box = rig ? rig->blackBackgroundBox.Get() : nullptr) box->Show(0.5f);
}

}  // namespace Roadmoor
