/*
 * Adds OnUpdate to the UpdateManager in Awake and takes it off in OnDestroy; with no manager, both
 * do nothing.
 */
#include "input/ActivateDeactivateOnButtonPress.h"

#include "framework/updates/Hubs.h"

namespace Roadmoor {

void ActivateDeactivateOnButtonPress::Awake() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->StartUpdating({this, &ActivateDeactivateOnButtonPress::OnUpdate});
}

// Passes the same object and method pair that Awake registered.
void ActivateDeactivateOnButtonPress::OnDestroy() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->StopUpdating({this, &ActivateDeactivateOnButtonPress::OnUpdate});
}

}  // namespace Roadmoor
