#pragma once
// SceneSetLoadingUtils: the scene service's nested load and unload routines. Each runs on
// routineStarter (the service's component), whether started there or awaited by one of its
// routines. A null progress reporter means nothing is reported; with one, each list of
// scenes or sets is one sub-reporter whose elements advance as they finish. Scene loads
// and unloads advance in frame step 9; a wait for the end of the frame resumes in step 8.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/services/AsyncProgressReporter.h"

namespace Tarnwick::Services {

class SceneSet;
class WaitForSceneActivationHandler;

class SceneSetLoadingUtils {
 public:
  using SceneSetPtr = std::shared_ptr<SceneSet>;
  using ReporterPtr = std::shared_ptr<AsyncProgressReporter>;

  explicit SceneSetLoadingUtils(engine::Component& routineStarter) : routineStarter(&routineStarter) {}

  // Raises onSceneSetLoading, loads the scenes additively in array order, one frame apart,
  // then raises onSceneSetLoaded.
  engine::Routine LoadNextSceneSet(SceneSetPtr sceneSet, WaitForSceneActivationHandler* activationHandler,
                                   ReporterPtr progressReporter);
  // Starts the additive load (registered with the handler when one is given); with a
  // reporter waits until it is done or held at 0.9; then one frame.
  engine::Routine LoadSceneAdditive(std::string filename, WaitForSceneActivationHandler* activationHandler,
                                    ReporterPtr progressReporter);
  // Unloads every set from the last loaded to the first, raising each one's
  // onSceneSetUnloaded; the list is empty afterwards.
  engine::Routine UnloadAllCurrentlyLoadedSceneSets(std::vector<SceneSetPtr>& loadedSceneSets,
                                                    ReporterPtr progressReporter);
  // Raises onSceneSetUnloading, then unloads the scenes from the last to the first.
  engine::Routine UnloadSceneSetRoutine(SceneSetPtr sceneSet, ReporterPtr progressReporter);
  // Unloads the set when it is in the list and takes it out; onDone runs either way.
  engine::Routine UnloadAdditiveSceneSetRoutine(SceneSetPtr sceneSet,
                                                std::vector<SceneSetPtr>& loadedSceneSets,
                                                ReporterPtr progressReporter, std::function<void()> onDone);
  // Starts the unload; with a reporter waits until it is done; then until the end of the frame.
  engine::Routine UnloadScene(std::string filename, ReporterPtr progressReporter);

  engine::Ref<engine::Component> routineStarter;
};

}  // namespace Tarnwick::Services
