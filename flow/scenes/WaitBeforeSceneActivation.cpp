/*
 * Start launches a routine that waits waitSeconds and then tells the scene management service to
 * stop waiting. The service is looked up only after the wait, so it need not exist when the
 * component starts.
 */
#include "flow/scenes/WaitBeforeSceneActivation.h"

#include "flow/scenes/SceneManagementService.h"
#include "framework/services/ServiceLocator.h"

namespace Tarnwick::Services {

void WaitBeforeSceneActivation::Start() { StartRoutine(SendSceneActivationAfter(waitSeconds)); }

engine::Routine WaitBeforeSceneActivation::SendSceneActivationAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  SendSceneActivation();
}

void WaitBeforeSceneActivation::SendSceneActivation() {
  ServiceLocator* locator = ServiceLocator::Instance();
  if (auto* service = locator ? locator->GetService<SceneManagementService>() : nullptr)
    service->SetSkipWaitingForActivation(true);
}

}  // namespace Tarnwick::Services
