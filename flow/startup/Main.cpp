/*
 * Runs the boot scene's start-up as one long coroutine that awaits services, splash screens and
 * quality detection in turn, then hands the main-menu set to the scene service. Callbacks feed it
 * through shared fields: the input registration sets inputService and starts the skip query, which
 * raises skipSignal for the splash screens, and the localization registration sets the flag some
 * screens wait for. After the hand-over, control comes back through hooks on the scene load, which
 * take down what the routine left standing. References kept across a wait are tested again after
 * it.
 */
#include "flow/startup/Main.h"

#include <fmt/format.h>

#include <climits>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputMiddleware.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "platform/AchievementService.h"
#include "platform/AuthenticationService.h"
#include "platform/CloudSaveService.h"
#include "platform/GOGService.h"
#include "presentation/audio/SoundService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/mainmenu/IntroOverlayController.h"

namespace Roadmoor {
namespace {

using Tarnwick::Persistence::PlayerService;
using Tarnwick::Services::LocalizationService;
using Tarnwick::Services::SceneManagementService;
using Tarnwick::Services::SceneSet;
using Tarnwick::Services::ServiceLocator;

// Routines below are made in statements of their own before they are awaited: g++ 12 destroys
// the temporaries of a co_await expression (lambdas, callbacks, handles) twice.
constexpr const char* RUN_COUNT_KEY = "RunCount";
constexpr int FIRST_FRAMES = 16;

void Say(const std::string& line) { engine::Log::Info(line); }

// How a screen names itself in the splash lines: its node and its class.
std::string Named(const SplashScreen& screen) { return screen.node().name() + " (Roadmoor.SplashScreen)"; }

}  // namespace

template <class T>
T* Main::LookUp(const char* name) const {
  // IsInstantiated is asked first, so Instance() is not called without a locator. A missing
  // locator and an unregistered service both end in the same error line and null.
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  T* service = locator ? locator->GetService<T>() : nullptr;
  if (!service) engine::Log::Error(fmt::format("[Main] {} not found; its part of the start-up is skipped", name), this);
  return service;
}

engine::Routine Main::StartAndWaitFor(std::function<void(Completion)> action) {
  // Shared with the callback, so a completion that arrives after this routine has been stopped
  // still writes to live memory. A null action counts as completed, and an action that calls back
  // at once costs no frame. One that never calls back keeps the routine waiting without limit.
  auto completed = std::make_shared<bool>(false);
  if (action) action([completed] { *completed = true; });
  else *completed = true;
  while (!*completed) co_await engine::NextFrame();
}

void Main::StartParallel(std::function<void(ServiceQueue::FinishedListener)> action,
                         ServiceQueue::FinishedListener onCompletion) {
  // The lambda captures nothing and takes both functions as parameters: parameters are moved into
  // the coroutine's own frame, while captures would stay in the temporary lambda and be gone after
  // the first suspension.
  StartRoutine([](std::function<void(ServiceQueue::FinishedListener)> run,
                  ServiceQueue::FinishedListener done) -> engine::Routine {
    if (run) run(std::move(done));
    co_await engine::NextFrame();
  }(std::move(action), std::move(onCompletion)));
}

engine::Routine Main::WaitUntilServicesNotBusyAnymore(ServiceQueue* initServiceQueue) {
  // Tested in each pass, so a null queue, or one that has gone since the last frame, ends the
  // wait.
  const engine::Ref<ServiceQueue> queue(initServiceQueue);
  float budget = SERVICES_BUSY_BUDGET_SECONDS;
  while (queue && queue->IsBusy()) {
    // A service asking the player (a save conflict, say) holds the clock.
    if (!queue->IsWaitingForUserInput()) {
      // A queue that is busy for 20 s, asks the player for 60 s and is then busy again has 10 s
      // left. Each call starts with a full budget.
      budget -= engine::Time::deltaTime();
      if (budget <= 0.0f) co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine Main::QuerySkipInput(InputService* service, std::function<void()> onSkip) {
  const engine::Ref<InputService> input(service);
  while (true) {
    // Asked for again in each frame, so player actions that are still missing only make that frame
    // pass without a skip.
    RoadmoorPlayerActions* actions = input ? input->PlayerActions() : nullptr;
    if (actions && actions->WasSkipInputPressed() && onSkip) onSkip();
    co_await engine::NextFrame();
  }
}

std::shared_ptr<engine::AsyncOperation> Main::UnloadScene(const std::string& sceneNameOrPath, bool force) {
  // The argument is tried as a path first and as a name second. With force the result does not
  // matter: the request goes to the scene manager even if no scene was found.
  const engine::Scene* scene = engine::SceneManager::GetSceneByPath(sceneNameOrPath);
  if (!scene) scene = engine::SceneManager::GetSceneByName(sceneNameOrPath);
  if (!force && !(scene && scene->isLoaded())) {
    engine::Log::Warning("[Main] UnloadScene(" + sceneNameOrPath + "): cannot unload scene! " + sceneNameOrPath +
                             " is not loaded",
                         this);
    return nullptr;
  }
  return engine::SceneManager::UnloadSceneAsync(sceneNameOrPath);
}

std::shared_ptr<engine::AsyncOperation> Main::LoadNextScene(const std::string& sceneNameOrPath) {
  return engine::SceneManager::LoadSceneAsync(sceneNameOrPath, engine::LoadSceneMode::Additive);
}

void Main::OnProgressLoadingMainMenu(float progress) {
  if (auto* image = progressImage.Get()) image->fillAmount = progress;
}

// Switches the generic skip action alone, and does nothing while the input service or its player
// actions are missing.
void Main::EnableSkipAction(bool enable) const {
  RoadmoorPlayerActions* actions = inputService ? inputService->PlayerActions() : nullptr;
  if (actions) actions->EnableActions(enable, {actions->genericSkipAction.get()});
}

void Main::OnInputServiceRegistered(Tarnwick::ServiceLoader::IService& service) {
  // Set before EnableSkipAction, which reads this field. A service of another type leaves it null
  // and starts nothing.
  inputService = dynamic_cast<InputService*>(&service);
  if (!inputService) return;
  EnableSkipAction(true);
  if (auto* middleware = inputService->InputMiddleware())
    for (const std::string& device : middleware->EnumerateAllAttachedDevices())
      Say("[Main] Device: " + device + " found.");
  // Splash screens can be skipped only once the player has seen them.
  if (!isFirstRun)
    skipRoutine = StartRoutine(QuerySkipInput(inputService.Get(), [this] { skipSignal.SendSignal(); }));
}

engine::Routine Main::StartUp() {
  // 1
  Say("[Main] Boot Main scene started");
  for (int i = 0; i < FIRST_FRAMES; ++i) co_await engine::NextFrame();

  // 2
  if (auto* display = progressDisplay.Get()) display->SetActive(false);
  co_await engine::NextFrame();

  // 3: an unreadable preference store has been reported and reads as empty: a first start.
  const int runCount = engine::PlayerPrefs::HasKey(RUN_COUNT_KEY) ? engine::PlayerPrefs::GetInt(RUN_COUNT_KEY) : 0;
  isFirstRun = runCount == 0;
  Say(fmt::format("[Main] isFirstRun = '{}' | runCount = {}", isFirstRun ? "True" : "False", runCount));
  // The stored value is the number of earlier starts: the first start reads 0 and stores 1, the
  // second reads 1 and is no first run. At INT_MAX the count stays put, because adding one would
  // overflow and a later start could be taken for a first one.
  engine::PlayerPrefs::SetInt(RUN_COUNT_KEY, runCount == INT_MAX ? runCount : runCount + 1);
  // Saved before the splash screens, so a start broken off during them still counts.
  engine::PlayerPrefs::Save();
  co_await engine::NextFrame();

  // 4
  std::vector<SplashScreen*> splashScreens;
  if (auto* sequence = splashSequence.Get())
    splashScreens = sequence->GetList(isFirstRun);
  else
    engine::Log::Error("[Main] No splash sequence; no splash screen is shown", this);
  // Frames pass before the list is used, so it is kept as references; step 6 rebuilds the pointer
  // list from the screens that still exist.
  std::vector<engine::Ref<SplashScreen>> splashRefs(splashScreens.begin(), splashScreens.end());
  // The first screen gets a head start while the input service is awaited. ShowSplashScreens calls
  // Load on it again and then waits for isLoaded.
  if (!splashScreens.empty()) splashScreens.front()->Load();
  while (!InputService::isAwoken) co_await engine::NextFrame();
  co_await engine::NextFrame();
  co_await engine::NextFrame();

  // 5
  skipSignal = SimpleSignal{};
  skipRoutine = {};
  inputService = nullptr;
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  if (!locator) engine::Log::Error("[Main] ServiceLocator not found; no service is awaited", this);
  if (locator)
    locator->RequestCallbackOnRegisterService<InputService>(
        ServiceLocator::RegisterCallback(this, &Main::OnInputServiceRegistered));
  // Runs on the queue's own component and goes on while the splash screens are shown. The input
  // callback is requested before it, so it is in place should this queue register the service.
  if (auto* queue = bootServices.Get()) queue->StartRoutine(queue->InitializeServicesRoutine());
  // Cleared before the callback is requested; clearing it afterwards could wipe out a registration
  // already reported.
  locaServiceInitialized = false;
  if (locator)
    locator->RequestCallbackOnRegisterService<LocalizationService>(ServiceLocator::RegisterCallback(
        [self = engine::Ref<Main>(this)](Tarnwick::ServiceLoader::IService&) {
          if (self) self->locaServiceInitialized = true;
        }));
  // The listener is empty, so this routine is not told when the queue finishes; localization
  // reports through its own callback above.
  StartParallel(
      [queue = initialServices](ServiceQueue::FinishedListener done) {
        if (queue) queue->InitializeServices(std::move(done));
      },
      {});
  locaServiceScheduledForInit = true;
  co_await engine::NextFrame();

  // 6
  splashScreens.clear();
  for (const auto& screen : splashRefs)
    if (screen) splashScreens.push_back(screen.Get());
  co_await ShowSplashScreens(splashScreens);

  // 7
  if (auto* sequence = splashSequence.Get()) sequence->node().SetActive(false);
  // ShowSplashScreens has already called CleanUp(false) on this screen; with noCleanUp set it gets
  // a second call, with true, now that the sequence's node is off.
  if (auto* last = lastSplash.Get(); last && last->noCleanUp) last->CleanUp(true);
  const engine::Ref<Main> self(this);
  // The callback holds a reference instead of a bare this, so a report that comes after Main is
  // gone does nothing.
  progressReporter = std::make_shared<Tarnwick::Services::AsyncProgressReporter>([self](float progress) {
    if (self) self->OnProgressLoadingMainMenu(progress);
  });
  // Two list entries share the bar: the additional queue reports into the first and, after
  // NextListElement in step 9, the main-menu load into the second.
  P = progressReporter->CreateSubReporterForList(2);
  if (auto* display = progressDisplay.Get()) display->SetActive(true);
  OnProgressLoadingMainMenu(0.0f);
  co_await engine::NextFrame();

  // 8
  if (inputService) EnableSkipAction(false);
  // The query loop has no exit of its own, so it is stopped here, when no splash screen is left to
  // skip. On a first start none was begun, and the handle is still the empty one from step 5.
  if (skipRoutine.IsRunning()) StopRoutine(skipRoutine);
  if (auto* queue = additionalServices.Get()) {
    queue->progressReporter = P;
    // Awaited, unlike the two earlier queues, so the lookups in step 9 come after its
    // initialization.
    const engine::RoutineHandle run = queue->StartRoutine(queue->InitializeServicesRoutine());
    co_await run;
  }

  // 9
  P->NextListElement(true);
  // Services used again after a wait are held as references. The sound, player and cloud-save
  // services are plain pointers because they are used only before the next co_await; keep it so,
  // or change their type.
  const engine::Ref<SceneManagementService> scenes = LookUp<SceneManagementService>("SceneManagementService");
  SoundService* sound = LookUp<SoundService>("SoundService");
  PlayerService* player = LookUp<PlayerService>("PlayerService");
  const engine::Ref<AuthenticationService> authentication = LookUp<AuthenticationService>("AuthenticationService");
  const engine::Ref<AchievementService> achievements = LookUp<AchievementService>("AchievementService");
  CloudSaveService* cloudSave = LookUp<CloudSaveService>("CloudSaveService");
  const engine::Ref<GOGService> gog = LookUp<GOGService>("GOGService");
  if (authentication) authentication->CreateHandler(gog && gog->IsGOGInitialized);
  if (sound && scenes)
    scenes->onSceneSetAction += engine::Delegate<void(SceneSet*)>(sound, &SoundService::OnSceneSetAction);
  if (authentication) {
    if (player)
      authentication->AddOnAuthenticatedListener(
          [p = engine::Ref<PlayerService>(player)](bool success) {
            if (p) p->OnAuthenticationFinished(success);
          });
    if (cloudSave)
      authentication->AddOnAuthenticatedListener(
          [c = engine::Ref<CloudSaveService>(cloudSave)](bool success) {
            if (c) c->OnAuthenticationFinished(success);
          });
    // Called after the listeners are added, so a result delivered within the call still reaches
    // them.
    authentication->Authenticate();
  }
  co_await WaitUntilServicesNotBusyAnymore(additionalServices.Get());

  // 10
  if (achievements) {
    // Step 9 passed on only whether GOG is initialized; here a signed-in user is needed too, asked
    // for once the sign-in has had its time.
    achievements->CreatePlatform(gog && gog->IsGOGInitialized && gog->IsGOGUserSignedIn());
    achievements->OnAuthenticationResult(authentication && authentication->IsAuthenticated);
    achievements->LoadAchievements();
  }
  co_await WaitUntilServicesNotBusyAnymore(additionalServices.Get());

  // 11
  engine::Ref<engine::Node> detection;
  if (const auto original = autoDetectTemplate.Load()) detection = engine::SceneManager::Instantiate(*original);
  autoDetectGraphicalQuality = detection ? detection->GetComponentInChildren<AutoDetectGraphicalQuality>(true) : nullptr;
  if (auto* detect = autoDetectGraphicalQuality.Get()) {
    detect->node().SetActive(true);
    // If the detector has gone, the completion is called directly, since StartAndWaitFor would
    // otherwise never end.
    std::function<void(Completion)> startDetect = [detect = autoDetectGraphicalQuality](Completion done) {
      if (detect) detect->StartDetect(std::move(done));
      else done();
    };
    engine::Routine detecting = StartAndWaitFor(std::move(startDetect));
    co_await std::move(detecting);
  } else {
    engine::Log::Error("[Main] The quality detection template holds no AutoDetectGraphicalQuality; none runs", this);
  }

  // 12
  if (auto* detect = autoDetectGraphicalQuality.Get()) detect->node().SetActive(false);
  engine::Object::Destroy(detection.Get());
  autoDetectGraphicalQuality = nullptr;
  autoDetectTemplate.Unload();

  // 13
  initialSceneset = mainMenuScene;
  // Read while the boot scene is still the active one; OnInitialLoadingScreenLoaded needs this
  // path later to unload it.
  bootScene = engine::SceneManager::GetActiveScene().path();
  if (!scenes || !SceneSet::IsValidSceneSet(initialSceneset.get())) {
    engine::Log::Error("[Main] No scene service or no main-menu set; the main menu is not loaded", this);
    co_return;
  }
  // The hooks, the injected routine and the reporter are all in place before BeginLoadSceneSet, so
  // the load can use them from its first step.
  initialSceneset->onSceneSetLoadingScreenLoaded +=
      engine::Delegate<void()>(this, &Main::OnInitialLoadingScreenLoaded);
  initialSceneset->onSceneSetActivated += engine::Delegate<void()>(this, &Main::OnLoadedNextSceneSet);
  // If Main has gone, an empty routine is returned that ends at once, so there is still something
  // to await.
  scenes->WaitForActivationInjectedRoutine = [self] {
    return self ? self->OnBeforeMainMenuActivation() : []() -> engine::Routine { co_return; }();
  };
  scenes->mainProgressReporter = P;
  scenes->BeginLoadSceneSet(initialSceneset, false, true);
}

// Plays the screens strictly one after the other. A screen can be destroyed during any wait, so it
// is tested again before its next use, and a missing one is passed over without stopping the rest.
engine::Routine Main::ShowSplashScreens(const std::vector<SplashScreen*>& splashScreens) {
  Say(fmt::format("[Main] [Splash] Running Splash Sequence with [{}] elements.", splashScreens.size()));
  std::vector<engine::Ref<SplashScreen>> screens(splashScreens.begin(), splashScreens.end());
  for (const engine::Ref<SplashScreen>& screen : screens) {
    if (!screen) continue;
    // Copied before the first wait, so the last log line of the pass can name the screen without
    // touching it.
    const std::string name = Named(*screen);
    Say("[Main] [Splash] Loading Splash[] '" + name + "' ...");
    screen->Load();
    while (screen && !screen->isLoaded) co_await engine::NextFrame();
    if (!screen) continue;
    Say("[Main] [Splash] Successfully loaded Splash[] '" + name + "' ...");
    if (screen->requiresLocalization && !locaServiceInitialized && locaServiceScheduledForInit)
      while (!locaServiceInitialized) co_await engine::NextFrame();
    if (!screen) continue;
    Say("[Main] [Splash] Setting up Splash[] '" + name + "' ...");
    screen->SetupLoadedSpritesAndTemplates();
    co_await engine::NextFrame();
    if (!screen) continue;
    Say("[Main] [Splash] Showing Splash[] '" + name + "' ...");
    // The animation gets the member signal itself, so a skip raised by the query routine while it
    // runs can reach it.
    engine::Routine show = screen->ShowSplashScreenAnimation(&skipSignal);
    co_await std::move(show);
    if (!screen) continue;
    Say("[Main] [Splash] Cleaning up Splash[] '" + name + "' ...");
    screen->CleanUp(false);
    co_await engine::NextFrame();
    Say("[Main] [Splash] Done with Splash[] '" + name + "' ...");
    // A screen found missing at one of the checks above does not get this far, so step 7 does not
    // see it as the last one.
    lastSplash = screen;
  }
  Say("[Main] [Splash] Finished playing Splash sequence.");
  // Fills the gap between the last splash screen and the main menu's loading screen;
  // OnInitialLoadingScreenLoaded removes it.
  if (const auto original = initScreenTemplate.Load()) {
    initScreen = engine::SceneManager::Instantiate(*original);
    if (auto* screen = initScreen.Get()) screen->SetActive(true);
  } else {
    engine::Log::Error("[Main] No init screen template; nothing is shown until the loading screen", this);
  }
  co_await engine::NextFrame();
}

// Detaches itself first, so a later load of the same set does not come back here and unload the
// boot scene again.
void Main::OnInitialLoadingScreenLoaded() {
  if (initialSceneset)
    initialSceneset->onSceneSetLoadingScreenLoaded -=
        engine::Delegate<void()>(this, &Main::OnInitialLoadingScreenLoaded);
  if (auto* screen = initScreen.Get()) {
    screen->SetActive(false);
    engine::Object::Destroy(screen);
  }
  initScreen = nullptr;
  initScreenTemplate.Unload();
  UnloadScene(bootScene, true);
}

// Holds back the main menu until the intro has finished and the savegame has been read. The
// overlay's node is switched off after the intro but destroyed only at the end, after the read.
engine::Routine Main::OnBeforeMainMenuActivation() {
  engine::Ref<IntroOverlayController> controller;
  if (PlatformExtensions::IsCurrentPlatform(introOverlayPlatforms)) {
    Say("[Main] Loading IntroOverlayController template ...");
    const auto original = introOverlayControllerTemplate.Load();
    Say("[Main] Instantiating IntroOverlayController ...");
    engine::Ref<engine::Node> instance = original ? engine::SceneManager::Instantiate(*original) : nullptr;
    Say("[Main] Get IntroOverlayController component ...");
    controller = instance ? instance->GetComponentInChildren<IntroOverlayController>(true) : nullptr;
    if (!controller) {
      Say("[Main] Get IntroOverlayController component NOT FOUND!");
      engine::Object::Destroy(instance.Get());
    } else {
      // Stays off until the progress display has been hidden a frame later, then is switched on
      // and initialized.
      controller->node().SetActive(false);
    }
  }
  Say("[Main] Show IntroOverlayController ...");
  co_await engine::NextFrame();

  if (auto* display = progressDisplay.Get()) display->SetActive(false);

  if (controller) {
    Say("[Main] initializing introOverlayController");
    controller->node().SetActive(true);
    controller->Init();
    co_await engine::NextFrame();
    Say("[Main] starting introOverlayController");
    std::function<void(Completion)> startIntro = [controller](Completion done) {
      if (controller) controller->StartIntro(std::move(done));
      else done();
    };
    engine::Routine intro = StartAndWaitFor(std::move(startIntro));
    co_await std::move(intro);
    if (controller) controller->node().SetActive(false);
  }

  const engine::Ref<PlayerService> player = LookUp<PlayerService>("PlayerService");
  if (player) {
    Say("[Main] reading savegame");
    // The loop below waits while the player is being asked something, and unlike the wait for busy
    // services it has no time limit.
    player->ReadSaveGame();
    Say("[Main] waiting for savegame being read...");
    while (player && player->isWaitingForUserInput) co_await engine::NextFrame();
    Say("[Main] savegame reading finished...");
  }
  co_await engine::NextFrame();

  if (controller) engine::Object::Destroy(&controller->node());
  co_await engine::NextFrame();
}

void Main::OnLoadedNextSceneSet() {
  if (auto* display = progressDisplay.Get()) display->SetActive(false);
  if (initialSceneset)
    initialSceneset->onSceneSetActivated -= engine::Delegate<void()>(this, &Main::OnLoadedNextSceneSet);
  // Asks the locator directly instead of through LookUp, so a missing scene service passes here
  // without an error line.
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  if (auto* scenes = locator ? locator->GetService<SceneManagementService>() : nullptr) {
    // Both were set for the main-menu load alone. Left in place, a later load could report into
    // this bar and run the intro and the savegame read again.
    scenes->mainProgressReporter = nullptr;
    scenes->WaitForActivationInjectedRoutine = nullptr;
  }
}

}  // namespace Roadmoor
