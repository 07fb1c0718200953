/*
 * Keeps loads from activating until the wait is over, then lets them go in registration order. The
 * hold flag is stored when WaitBeforeSceneActivation runs, so a load registered while it is still
 * false is not held.
 */
#include "flow/scenes/WaitForSceneActivationHandler.h"

#include "engine/input/Input.h"
#include "flow/scenes/SceneSet.h"

namespace Tarnwick::Services {

void WaitForSceneActivationHandler::RegisterAsyncOperation(
    const std::shared_ptr<engine::AsyncOperation>& asyncOperation) {
  if (!waitForActivation || !asyncOperation) return;
  asyncOperation->SetAllowSceneActivation(false);
  asyncOperations.push_back(asyncOperation);
}

engine::Routine WaitForSceneActivationHandler::WaitBeforeSceneActivation(bool waitForActivation) {
  this->waitForActivation = waitForActivation;
  for (bool mayGoOn = false; !mayGoOn;) {
    // Tested before the await, so even a call that need not wait takes one frame.
    mayGoOn = !waitForActivation || skipWaitingForActivation || engine::Input::anyKeyDown();
    co_await engine::NextFrame();
  }
}

engine::Routine WaitForSceneActivationHandler::ActivateLoadedSceneSet(std::shared_ptr<SceneSet> sceneSet) {
  // By index: the list is only ever emptied by Clear at the end of the load.
  for (std::size_t i = 0; i < asyncOperations.size(); ++i) {
    asyncOperations[i]->SetAllowSceneActivation(true);
    co_await engine::WaitEndOfFrame();
  }
  // With a null set the loads are still released; only the event is left out.
  if (sceneSet) sceneSet->onSceneSetActivated.Invoke();
}

}  // namespace Tarnwick::Services
