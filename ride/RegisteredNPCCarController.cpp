/*
 * Holds a traffic car's follower still from creation and carries its running state across a pause
 * in wasEnabled.
 */
#include "ride/RegisteredNPCCarController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "flow/GameManager.h"

namespace Roadmoor {

void RegisteredNPCCarController::Awake() {
  // Comes before the follower check, so a car without a follower is registered too.
  if (GameManager::IsInstantiated()) GameManager::RegisterAsset<RegisteredNPCCarController>(*this);
  myController = GetComponent<engine::splines::SplineFollower>();
  if (!myController) {
    engine::Log::Error(
        "[CAR] Traffic car <i>'" + node().name() + "'</i> has no spline follower; it never drives", this);
    return;
  }
  myController->SetEnabled(false);
}

void RegisteredNPCCarController::OnDestroy() {
  if (GameManager::IsInstantiated()) GameManager::DeregisterAsset<RegisteredNPCCarController>(*this);
}

void RegisteredNPCCarController::OnPause() {
  // A second pause in a row finds the follower off and leaves wasEnabled true, so one resume still
  // restarts it. A car that stood still stays still.
  if (myController && myController->enabled()) {
    myController->SetEnabled(false);
    wasEnabled = true;
  }
}

void RegisteredNPCCarController::OnResume() {
  if (!wasEnabled) return;
  if (myController) myController->SetEnabled(true);
  wasEnabled = false;
}

}  // namespace Roadmoor
