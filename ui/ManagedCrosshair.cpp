/*
 * Recomputes visibility without changing the stored wish, so a crosshair one camera hides can
 * return with another.
 */
#include "ui/ManagedCrosshair.h"

#include "flow/GameManager.h"

namespace Roadmoor::UI {

void ManagedCrosshair::UpdateVisiblity() {
  const CameraManager* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
  Show(wanted_ && MayShow() && (!cameras || cameras->CanShowCrosshair()));
}

}  // namespace Roadmoor::UI
