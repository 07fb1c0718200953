#include "ui/ManagedCrosshair.h"

#include "flow/GameManager.h"

namespace Roadmoor::UI {

void ManagedCrosshair::UpdateVisiblity() {
  const bool mayShow = !interactionsEnabled || interactionsEnabled();
  const CameraManager* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
  visible_ = wanted_ && mayShow && (!cameras || cameras->CanShowCrosshair());
}

}  // namespace Roadmoor::UI
