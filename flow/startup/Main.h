#pragma once
// Main: the boot scene's start-up routine, from the first frame of "_boot_0_Main" to the
// request for the main-menu set. One step per frame:
//    1  wait 16 frames                     8  the additional queue, reporting into the bar
//    2  hide the progress bar              9  sign-in (at most 30 s of busy services)
//    3  count the start ("RunCount")      10  achievements (another 30 s at most)
//    4  splash list; wait for the input   11  graphics-quality detection
//       service's first frame             12  the detection's template goes away
//    5  the queues: boot (routine, not    13  the main-menu set, behind its loading screen,
//       awaited), initial (at once)           with OnBeforeMainMenuActivation injected
//    6  the splash screens, then the init screen
//    7  the progress bar at 0
// The skip query (later starts only) runs from the input service's registration to step 8.
// Main and what it keeps must outlive the boot scene (their nodes are kept across loads):
// it unloads the boot scene itself once the main menu's loading screen is up. Each wait of
// Main waits on its own completion, so one operation ending never ends another's wait. A
// service the routine looks up and does not find is logged once by name and its calls are
// skipped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/AsyncOperation.h"
#include "engine/ui/Image.h"
#include "flow/scenes/SceneSet.h"
#include "flow/splash/SplashScreen.h"
#include "flow/splash/SplashSequence.h"
#include "framework/events/SimpleSignal.h"
#include "framework/references/ResourceAsset.h"
#include "framework/services/AsyncProgressReporter.h"
#include "framework/services/InitServiceQueue.h"
#include "platform/Platform.h"
#include "presentation/quality/AutoDetectGraphicalQuality.h"

namespace Roadmoor {

class InputService;
class IntroOverlayController;

class Main : public engine::Component {
 public:
  using Completion = std::function<void()>;
  using ServiceQueue = Tarnwick::ServiceLoader::InitServiceQueue;

  static constexpr float SERVICES_BUSY_BUDGET_SECONDS = 30.0f;

  // Invokes the action with a completion callback and ends in the first frame (this one
  // included) after it has been called.
  engine::Routine StartAndWaitFor(std::function<void(Completion)> action);
  // Invokes action(onCompletion) within the call; the routine it starts waits one frame.
  void StartParallel(std::function<void(ServiceQueue::FinishedListener)> action,
                     ServiceQueue::FinishedListener onCompletion);
  // Ends when the queue is no longer busy, or silently when 30 s of scaled time have run
  // down in frames in which none of its services waits for the player.
  engine::Routine WaitUntilServicesNotBusyAnymore(ServiceQueue* initServiceQueue);
  // Runs until stopped: onSkip in each frame the player actions report a skip.
  engine::Routine QuerySkipInput(InputService* inputService, std::function<void()> onSkip);
  // The unload of a loaded scene (any scene with force); null, with a warning, otherwise.
  std::shared_ptr<engine::AsyncOperation> UnloadScene(const std::string& sceneNameOrPath, bool force);
  // The additive load of a scene; nothing in the start-up calls it.
  std::shared_ptr<engine::AsyncOperation> LoadNextScene(const std::string& sceneNameOrPath);
  void OnProgressLoadingMainMenu(float progress);

  // The main-menu load's hooks.
  void OnInitialLoadingScreenLoaded();
  engine::Routine OnBeforeMainMenuActivation();
  void OnLoadedNextSceneSet();

  [[nodiscard]] bool IsFirstRun() const { return isFirstRun; }
  [[nodiscard]] const SimpleSignal& SkipSignal() const { return skipSignal; }
  [[nodiscard]] bool IsQueryingSkipInput() const { return skipRoutine.IsRunning(); }

  // Set in the editor.
  engine::Ref<SplashSequence> splashSequence;
  engine::Ref<ServiceQueue> bootServices;
  engine::Ref<ServiceQueue> initialServices;
  engine::Ref<ServiceQueue> additionalServices;
  TemplateResource initScreenTemplate;
  TemplateResource autoDetectTemplate;
  Platform introOverlayPlatforms = Platform::None;
  TemplateResource introOverlayControllerTemplate;
  std::shared_ptr<Tarnwick::Services::SceneSet> mainMenuScene;
  engine::Ref<engine::Node> progressDisplay;
  engine::Ref<engine::Image> progressImage;

  // Runtime.
  engine::Ref<engine::Node> initScreen;
  engine::Ref<AutoDetectGraphicalQuality> autoDetectGraphicalQuality;
  std::string bootScene;  // the boot scene's path, remembered before the main-menu load
  std::shared_ptr<Tarnwick::Services::SceneSet> initialSceneset;

 protected:
  void Start() override { StartRoutine(StartUp()); }

 private:
  engine::Routine StartUp();
  engine::Routine ShowSplashScreens(const std::vector<SplashScreen*>& splashScreens);
  void OnInputServiceRegistered(Tarnwick::ServiceLoader::IService& service);
  void EnableSkipAction(bool enable) const;
  // The service under exactly T, or null with one line naming what is missing.
  template <class T>
  T* LookUp(const char* name) const;

  bool isFirstRun = false;
  SimpleSignal skipSignal;
  engine::RoutineHandle skipRoutine;
  engine::Ref<InputService> inputService;
  bool locaServiceInitialized = false;
  bool locaServiceScheduledForInit = false;
  engine::Ref<SplashScreen> lastSplash;
  std::shared_ptr<Tarnwick::Services::AsyncProgressReporter> progressReporter;
  std::shared_ptr<Tarnwick::Services::AsyncProgressReporter> P;
};

}  // namespace Roadmoor
