/*
 * Passes each pause and resume on to the ride root, and does nothing while no root is
 * instantiated.
 */
#include "flow/pause/InteractionPauser.h"

#include "flow/GameManager.h"

namespace Roadmoor {

void InteractionPauser::OnPause() {
  if (GameManager::IsInstantiated()) GameManager::Instance()->MuteInteractionsAndHideCrosshair();
}

void InteractionPauser::OnResume() {
  if (GameManager::IsInstantiated()) GameManager::Instance()->UnmuteInteractionsAndShowCrosshair();
}

}  // namespace Roadmoor
