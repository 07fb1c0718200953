#pragma once
// WaitForSceneActivationHandler: holds back the activation of a scene set's loads while
// waitForActivation is set, and releases them afterwards. The scene service owns one; its
// routines run on the service's component:
//   WaitBeforeSceneActivation   checks once per frame (frame step 5) and ends the frame after
//                               it may go on: at once when not asked to wait, else after a
//                               key or button went down or skipWaitingForActivation was set
//   ActivateLoadedSceneSet      releases the held loads one per end of frame (frame step 8),
//                               then raises the set's onSceneSetActivated
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/data/AsyncOperation.h"

namespace Tarnwick::Services {

class SceneSet;

class WaitForSceneActivationHandler {
 public:
  // Holds the load back when waitForActivation is set; otherwise its scene activates as soon
  // as it has loaded.
  void RegisterAsyncOperation(const std::shared_ptr<engine::AsyncOperation>& asyncOperation);
  // Keeps the argument as the hold flag, then waits as described above.
  engine::Routine WaitBeforeSceneActivation(bool waitForActivation);
  engine::Routine ActivateLoadedSceneSet(std::shared_ptr<SceneSet> sceneSet);
  // Forgets the held loads.
  void Clear() { asyncOperations.clear(); }
  void SkipWaitingForActivation(bool value) { skipWaitingForActivation = value; }

  // The hold flag.
  bool waitForActivation = false;
  // The held loads, in registration order.
  std::vector<std::shared_ptr<engine::AsyncOperation>> asyncOperations;
  bool skipWaitingForActivation = false;
};

}  // namespace Tarnwick::Services
