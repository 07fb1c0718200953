#pragma once
// SceneManagementService: loads scene sets, one load at a time, behind the set's loading
// screen. A load (BeginLoadSceneSet) runs as a routine on this component:
//   in the call      onSceneSetAction(set); a request while a load runs, or with an invalid
//                    set, ends here; otherwise clean-up and onStart
//   frame step 8     the loading screen loads additively and becomes the active scene;
//                    the set's onSceneSetLoadingScreenLoaded
//   later frames     every loaded set is unloaded, the last loaded first, each set's scenes
//                    last to first; the set's scenes load additively, held back when asked;
//                    the injected step (WaitForActivationInjectedRoutine) or the wait before
//                    activation; the held scenes are released one per end of frame; the
//                    set's active scene becomes the engine's active scene; the loading
//                    screen is unloaded; progress 1; State becomes Idle
//   next frame, step 8   onFinished, then the next request is taken (one made from inside
//                    onFinished is dropped); in VR the rig's black box is hidden
// An additive load skips the loading screen, the unloading and the active scene. Progress
// goes to mainProgressReporter when set, else to onProgress: phases unload, load and
// loading-screen removal (additive: load and nothing), each over its list of sets or scenes.
// Main thread only; found through the ServiceLocator under this exact type.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "flow/scenes/SceneReference.h"
#include "flow/scenes/SceneSet.h"
#include "flow/scenes/SceneSetLoadingUtils.h"
#include "flow/scenes/WaitForSceneActivationHandler.h"
#include "framework/services/AbstractNeedInitService.h"
#include "framework/services/AsyncProgressReporter.h"

namespace Tarnwick::Services {

class SceneManagementService : public ServiceLoader::AbstractNeedInitService {
 public:
  enum class LoadingState { LoadingSingle = 0, LoadingAdditive = 1, Unloading = 2, Idle = 3 };

  [[nodiscard]] std::string Name() const override { return "SceneManagmentService"; }
  // Counts startSceneSet as loaded, becomes Idle and reports success.
  void InitService() override;
  void Close() override {}

  // Sets the hold flag (even for a request that is then dropped), raises onSceneSetAction
  // and starts a single load; the routine's first steps run inside the call.
  void BeginLoadSceneSet(std::shared_ptr<SceneSet> sceneSet, bool waitForActivation, bool useLoadingScreen);
  // Raises onSceneSetAction and starts an additive load; the hold flag stays as it is.
  void BeginLoadAdditiveSceneSet(std::shared_ptr<SceneSet> sceneSet);
  // Raises onSceneSetAction and onStart and unloads the set when it is loaded; then Idle,
  // the set's onSceneSetUnloaded and onFinished. Not covered by the one-load rule.
  void BeginUnloadAdditiveSceneSet(std::shared_ptr<SceneSet> sceneSet);

  [[nodiscard]] bool skipWaitingForActivation() const { return _skipWaitingForActivation; }
  void SetSkipWaitingForActivation(bool value);
  [[nodiscard]] LoadingState State() const { return state_; }
  [[nodiscard]] bool isIdle() const { return state_ == LoadingState::Idle; }

  // Asks the engine to unload every asset nothing refers to.
  static void UnloadUnusedResources();

  static void Describe(engine::TypeBuilder<SceneManagementService>& t);

  // A set that counts as loaded from the start; optional.
  std::shared_ptr<SceneSet> startSceneSet;
  // Raised at every request, before it is checked (with null for a request without a set).
  engine::Event<SceneSet*> onSceneSetAction{"SceneManagementService.onSceneSetAction"};
  engine::Event<> onStart{"SceneManagementService.onStart"};
  // Progress from 0 to 1, while mainProgressReporter is null.
  engine::Event<float> onProgress{"SceneManagementService.onProgress"};
  // The ready signal: a load or an additive unload has ended.
  engine::Event<> onFinished{"SceneManagementService.onFinished"};

  // Made with the service, so the hold flag can be set before it starts.
  WaitForSceneActivationHandler waitForSceneActivationHandler;
  // Made at start-up.
  std::optional<SceneSetLoadingUtils> utils;
  std::shared_ptr<AsyncProgressReporter> mainProgressReporter;
  // When set, loads run the routine it returns in place of the wait before activation.
  std::function<engine::Routine()> WaitForActivationInjectedRoutine;
  // The loading screen of the running load.
  std::optional<SceneReference> currentLoadingScreen;

 private:
  engine::Routine LoadSceneSetRoutine(std::shared_ptr<SceneSet> sceneSet, bool additive,
                                      bool waitForActivation, bool useLoadingScreen);
  engine::Routine LoadLoadingScreenScene(std::shared_ptr<SceneSet> sceneSet);
  // Waits until the scene has loaded and makes it the active scene.
  engine::Routine SetSceneActive(SceneReference sceneReference);
  // False, with one error, before InitService made the routines.
  bool IsStarted() const;
  // The framework's clean-up: its log line, then the release of unused assets.
  static void CleanUp();

  bool _skipWaitingForActivation = true;
  std::vector<std::shared_ptr<SceneSet>> _loadedSceneSets;
  bool _isLoadSceneOperationRunning = false;
  // Not Idle until started.
  LoadingState state_ = LoadingState::LoadingSingle;
};

}  // namespace Tarnwick::Services
