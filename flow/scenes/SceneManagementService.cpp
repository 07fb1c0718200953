/*
 * Runs scene set loads and unloads as routines and reports their stages through events and state_.
 * The Begin methods check that InitService has run, announce the request and hand the work to a
 * routine. LoadSceneSetRoutine drives a whole load, leaving the scene work to utils and the
 * holding of activation to waitForSceneActivationHandler. _isLoadSceneOperationRunning admits one
 * load at a time, and _loadedSceneSets records what the next single load has to unload.
 */
#include "flow/scenes/SceneManagementService.h"

#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "framework/diagnostics/Performance.h"
#include "framework/logging/Dbg.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Tarnwick::Services {

void SceneManagementService::InitService() {
  // utils doubles as the mark that IsStarted tests, so the Begin methods refuse requests until
  // this has run.
  utils.emplace(*this);
  _loadedSceneSets.clear();
  if (startSceneSet) _loadedSceneSets.push_back(startSceneSet);
  state_ = LoadingState::Idle;
  initFinished.Invoke(this, true);
}

void SceneManagementService::BeginLoadSceneSet(std::shared_ptr<SceneSet> sceneSet, bool waitForActivation,
                                               bool useLoadingScreen) {
  if (!IsStarted()) return;
  waitForSceneActivationHandler.waitForActivation = waitForActivation;
  // Raised before the std::move below, after which sceneSet would be null.
  onSceneSetAction.Invoke(sceneSet.get());
  StartRoutine(LoadSceneSetRoutine(std::move(sceneSet), false, waitForActivation, useLoadingScreen));
}

void SceneManagementService::BeginLoadAdditiveSceneSet(std::shared_ptr<SceneSet> sceneSet) {
  if (!IsStarted()) return;
  onSceneSetAction.Invoke(sceneSet.get());
  // The last argument has no effect: an additive load skips both places that read
  // useLoadingScreen.
  StartRoutine(LoadSceneSetRoutine(std::move(sceneSet), true, false, true));
}

void SceneManagementService::BeginUnloadAdditiveSceneSet(std::shared_ptr<SceneSet> sceneSet) {
  if (!IsStarted()) return;
  onSceneSetAction.Invoke(sceneSet.get());
  onStart.Invoke();
  state_ = LoadingState::Unloading;
  auto reporter =
      std::make_shared<AsyncProgressReporter>([this](float progress) { onProgress.Invoke(progress); });
  auto onDone = [this, sceneSet] {
    // Idle is set before the events, so their handlers see isIdle() true. This also runs when the
    // set was not in the loaded list.
    state_ = LoadingState::Idle;
    UnloadUnusedResources();
    if (sceneSet) sceneSet->onSceneSetUnloaded.Invoke();
    onFinished.Invoke();
  };
  if (engine::Component* starter = utils->routineStarter.Get())
    starter->StartRoutine(
        utils->UnloadAdditiveSceneSetRoutine(sceneSet, _loadedSceneSets, std::move(reporter), onDone));
}

void SceneManagementService::SetSkipWaitingForActivation(bool value) {
  _skipWaitingForActivation = value;
  waitForSceneActivationHandler.SkipWaitingForActivation(value);
}

void SceneManagementService::UnloadUnusedResources() { engine::Resources::UnloadUnusedAssets(); }

void SceneManagementService::Describe(engine::TypeBuilder<SceneManagementService>& t) {
  t.Field("startSceneSet", &SceneManagementService::startSceneSet)
      .Field("_skipWaitingForActivation", &SceneManagementService::_skipWaitingForActivation, true);
}

engine::Routine SceneManagementService::LoadSceneSetRoutine(std::shared_ptr<SceneSet> sceneSet, bool additive,
                                                            bool waitForActivation, bool useLoadingScreen) {
  // The early exits come before the flag is set, so a refused request neither leaves it stuck at
  // true nor clears it for the load in progress. Such a request raises no onStart or onFinished.
  if (_isLoadSceneOperationRunning) co_return;
  if (!SceneSet::IsValidSceneSet(sceneSet.get())) {
    Dbg::LogError("Tried to load invalid or empty scene set!");
    co_return;
  }
  // Checked before anything is unloaded, because a single load uses the index without a further
  // check at its end.
  if (!sceneSet->HasValidActiveSceneIndex()) {
    Dbg::LogError("Index for scene to activate is invalid!");
    co_return;
  }
  _isLoadSceneOperationRunning = true;
  CleanUp();
  onStart.Invoke();
  // The first suspension: up to here the routine runs inside the Begin call.
  co_await engine::WaitEndOfFrame();

  if (additive) {
    state_ = LoadingState::LoadingAdditive;
  } else {
    state_ = LoadingState::LoadingSingle;
    UnloadUnusedResources();
    if (useLoadingScreen) co_await LoadLoadingScreenScene(sceneSet);
  }

  const auto reporter =
      mainProgressReporter
          ? mainProgressReporter
          : std::make_shared<AsyncProgressReporter>([this](float progress) { onProgress.Invoke(progress); });
  const auto phases = reporter->CreateSubReporterForList(additive ? 2 : 3);

  if (!additive) {
    state_ = LoadingState::Unloading;
    co_await utils->UnloadAllCurrentlyLoadedSceneSets(_loadedSceneSets, phases);
    phases->NextListElement(false);
    state_ = LoadingState::LoadingSingle;
  }

  co_await utils->LoadNextSceneSet(sceneSet, &waitForSceneActivationHandler, phases);
  phases->NextListElement(false);
  // The set joins the list before its scenes are activated, and at the end, so a later single load
  // unloads it first.
  _loadedSceneSets.push_back(sceneSet);

  if (WaitForActivationInjectedRoutine) {
    co_await WaitForActivationInjectedRoutine();
  } else {
    // With waitForActivation true and _skipWaitingForActivation at its default of true, this
    // passes false. The skip flag is read only now, so a change made during the load still counts.
    co_await waitForSceneActivationHandler.WaitBeforeSceneActivation(waitForActivation &&
                                                                     !_skipWaitingForActivation);
  }
  co_await waitForSceneActivationHandler.ActivateLoadedSceneSet(sceneSet);

  UnloadUnusedResources();
  if (!additive) {
    // The new scene becomes active before the loading screen, active until now, is unloaded.
    // SetSceneActive waits until the scene has loaded, so the release of held scenes above has to
    // come first.
    co_await SetSceneActive(sceneSet->scenes[static_cast<std::size_t>(sceneSet->activeSceneIndex)]);
    if (useLoadingScreen && currentLoadingScreen)
      co_await utils->UnloadScene(currentLoadingScreen->scenePath, phases);
    currentLoadingScreen.reset();
  }

  phases->ReportListFinished();
  reporter->ReportProgress(1.0f);
  waitForSceneActivationHandler.Clear();
  CleanUp();
  // isIdle() is true from here, yet a new load is still refused until the flag below is cleared.
  state_ = LoadingState::Idle;
  co_await engine::WaitEndOfFrame();

  onFinished.Invoke();
  // Cleared only now, so a request made from inside onFinished is dropped.
  _isLoadSceneOperationRunning = false;
  if (Roadmoor::VR::OXR::enabled)
    if (Roadmoor::VR::OXR_Rig* rig = Roadmoor::VR::OXR_Rig::staticRig.Get())
      if (Roadmoor::VR::OXRBlackBackgroundBox* box = rig->blackBackgroundBox.Get())
        box->HideResetingLock(0.5f);
}

engine::Routine SceneManagementService::LoadLoadingScreenScene(std::shared_ptr<SceneSet> sceneSet) {
  currentLoadingScreen.reset();
  // An empty path leaves currentLoadingScreen unset, which later skips the unloading too.
  if (!sceneSet->loadSceneOverride.scenePath.empty()) currentLoadingScreen = sceneSet->loadSceneOverride;
  if (currentLoadingScreen) {
    // Without a reporter this waits one frame, not for the load to finish; SetSceneActive does the
    // rest of the waiting.
    co_await utils->LoadSceneAdditive(currentLoadingScreen->scenePath, nullptr, nullptr);
    co_await SetSceneActive(*currentLoadingScreen);
  }
  sceneSet->onSceneSetLoadingScreenLoaded.Invoke();
}

engine::Routine SceneManagementService::SetSceneActive(SceneReference sceneReference) {
  for (;;) {
    // Looked up each frame: a scene is found again once it has been made.
    engine::Scene* scene = engine::SceneManager::GetSceneByPath(sceneReference.scenePath);
    if (!scene) {
      // Never loaded (not in the build list) or unloaded meanwhile: waiting would never end.
      Dbg::LogErrorFormat("Scene to activate <i>'{0}'</i> is not loaded", sceneReference.scenePath);
      co_return;
    }
    if (scene->isLoaded()) {
      engine::SceneManager::SetActiveScene(*scene);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

bool SceneManagementService::IsStarted() const {
  if (utils) return true;
  Dbg::LogError("The scene service was asked to load before it was started");
  return false;
}

void SceneManagementService::CleanUp() {
  Performance::CleanUp();
  UnloadUnusedResources();
}

}  // namespace Tarnwick::Services
