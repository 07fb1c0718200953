/*
 * Loads and unloads scene sets through nested routines: the set routines walk a set's scenes and
 * await a routine per scene, which starts the engine operation and follows it through the progress
 * reporter. That reporter also sets the pace, since without one a scene routine waits for a single
 * frame step and not for the operation. The unload routines take finished sets out of the caller's
 * list, while adding loaded ones is left to the caller.
 */
#include "flow/scenes/SceneSetLoadingUtils.h"

#include <algorithm>

#include "engine/data/SceneManager.h"
#include "flow/scenes/SceneSet.h"
#include "flow/scenes/WaitForSceneActivationHandler.h"

namespace Tarnwick::Services {

namespace {

// Takes out only the last occurrence, so a set listed twice keeps its earlier entry; a set not in
// the list changes nothing.
void Remove(std::vector<SceneSetLoadingUtils::SceneSetPtr>& list,
            const SceneSetLoadingUtils::SceneSetPtr& set) {
  const auto it = std::find(list.rbegin(), list.rend(), set);
  // A reverse iterator's base() lies one past its element, hence the std::next: for the last of
  // three entries, it.base() is position 3 and std::next(it).base() is position 2, the entry
  // itself.
  if (it != list.rend()) list.erase(std::next(it).base());
}

}  // namespace

engine::Routine SceneSetLoadingUtils::LoadNextSceneSet(SceneSetPtr sceneSet,
                                                       WaitForSceneActivationHandler* activationHandler,
                                                       ReporterPtr progressReporter) {
  sceneSet->onSceneSetLoading.Invoke(*sceneSet);
  const auto scenes =
      progressReporter ? progressReporter->CreateSubReporterForList(sceneSet->Count()) : nullptr;
  // The loop holds its place in the set's own array across frames, so scenes must not be changed
  // during a load.
  for (const SceneReference& scene : sceneSet->scenes) {
    co_await LoadSceneAdditive(scene.scenePath, activationHandler, scenes);
    if (scenes) scenes->NextListElement(false);
    co_await engine::NextFrame();
  }
  if (scenes) scenes->ReportListFinished();
  sceneSet->onSceneSetLoaded.Invoke();
}

engine::Routine SceneSetLoadingUtils::LoadSceneAdditive(std::string filename,
                                                        WaitForSceneActivationHandler* activationHandler,
                                                        ReporterPtr progressReporter) {
  const auto operation = engine::SceneManager::LoadSceneAsync(filename, engine::LoadSceneMode::Additive);
  // Registered before the first wait, so the handler has the operation before later frames advance
  // it.
  if (activationHandler) activationHandler->RegisterAsyncOperation(operation);
  if (progressReporter) co_await progressReporter->ReportProgressOnAsyncOperation(operation);
  co_await engine::NextFrame();
}

engine::Routine SceneSetLoadingUtils::UnloadAllCurrentlyLoadedSceneSets(
    std::vector<SceneSetPtr>& loadedSceneSets, ReporterPtr progressReporter) {
  if (loadedSceneSets.empty()) co_return;
  // A copy, so an additive unload running meanwhile cannot shift what is walked.
  const std::vector<SceneSetPtr> sets = loadedSceneSets;
  const auto perSet =
      progressReporter ? progressReporter->CreateSubReporterForList(static_cast<int>(sets.size())) : nullptr;
  for (auto it = sets.rbegin(); it != sets.rend(); ++it) {
    co_await UnloadSceneSetRoutine(*it, perSet);
    (*it)->onSceneSetUnloaded.Invoke();
    // Has no effect if an additive unload took the set out in the meantime.
    Remove(loadedSceneSets, *it);
    if (perSet) perSet->NextListElement(false);
  }
}

engine::Routine SceneSetLoadingUtils::UnloadSceneSetRoutine(SceneSetPtr sceneSet,
                                                            ReporterPtr progressReporter) {
  sceneSet->onSceneSetUnloading.Invoke(*sceneSet);
  const auto scenes =
      progressReporter ? progressReporter->CreateSubReporterForList(sceneSet->Count()) : nullptr;
  for (auto it = sceneSet->scenes.rbegin(); it != sceneSet->scenes.rend(); ++it) {
    co_await UnloadScene(it->scenePath, scenes);
    if (scenes) scenes->NextListElement(false);
  }
  if (scenes) scenes->ReportListFinished();
}

engine::Routine SceneSetLoadingUtils::UnloadAdditiveSceneSetRoutine(SceneSetPtr sceneSet,
                                                                    std::vector<SceneSetPtr>& loadedSceneSets,
                                                                    ReporterPtr progressReporter,
                                                                    std::function<void()> onDone) {
  // The list is looked at after this wait, so what counts is whether the set is loaded then, not
  // at the request. The list is held by reference and must outlive the routine.
  co_await engine::WaitEndOfFrame();
  if (std::find(loadedSceneSets.begin(), loadedSceneSets.end(), sceneSet) != loadedSceneSets.end()) {
    co_await UnloadSceneSetRoutine(sceneSet, progressReporter);
    Remove(loadedSceneSets, sceneSet);
    if (progressReporter) progressReporter->ReportProgress(1.0f);
    co_await engine::WaitEndOfFrame();
  }
  if (onDone) onDone();
}

engine::Routine SceneSetLoadingUtils::UnloadScene(std::string filename, ReporterPtr progressReporter) {
  const auto operation = engine::SceneManager::UnloadSceneAsync(filename);
  if (progressReporter) co_await progressReporter->ReportProgressOnAsyncOperation(operation);
  co_await engine::WaitEndOfFrame();
}

}  // namespace Tarnwick::Services
