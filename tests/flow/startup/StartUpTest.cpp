/*
 * Drives the start-up headless, from the boot scene over splash screens and service queues to the
 * main menu, and checks its order mainly by the frames in which log lines appear. The fixture
 * builds the objects in code: Build() comes first, then splashes and further services are added,
 * and only then is the world stepped on. Application settings, preferences and some flags are
 * global, so the fixture sets them before each test and points the application away from its own
 * disk afterwards. The parameterised suites reuse that fixture for wait budgets, run counts and
 * intro overlays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/UITypes.h"
#include "engine/video/VideoTypes.h"
#include "flow/RideRootTypes.h"
#include "flow/scenes/SceneManagementService.h"
#include "flow/scenes/SceneTypes.h"
#include "flow/startup/Main.h"
#include "flow/startup/StartUpTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "platform/AchievementService.h"
#include "platform/AuthenticationService.h"
#include "platform/CloudSaveService.h"
#include "platform/GOGService.h"
#include "platform/PlatformTypes.h"
#include "presentation/PresentationTypes.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationService.h"
#include "vr/OXR.h"

namespace Roadmoor {
namespace {

using ::testing::HasSubstr;
using Tarnwick::Persistence::EachKeyOneFilePersister;
using Tarnwick::Persistence::PlayerService;
using Tarnwick::ServiceLoader::AbstractNeedInitService;
using Tarnwick::ServiceLoader::InitServiceQueue;
using Tarnwick::Services::SceneManagementService;
using Tarnwick::Services::SceneSet;
using Tarnwick::Services::ServiceLocator;

// Every log line with the frame it was written in.
struct FrameLog : engine::LogSink {
  // The log is given this object's address, so the destructor must take it out again before the
  // object is gone.
  FrameLog() { engine::Log::AddSink(this); }
  ~FrameLog() override { engine::Log::RemoveSink(this); }
  void Write(const engine::LogEntry& entry) override {
    lines.push_back({engine::Time::frameCount(), entry.level, entry.message});
  }
  struct Line {
    int frame;
    engine::LogLevel level;
    std::string text;
  };
  // The frame of the first line containing the text, or nothing.
  [[nodiscard]] std::optional<int> FrameOf(const std::string& part) const {
    // The earliest match wins, however often the text is repeated later. Callers test the optional
    // for presence, so a line written in frame 0 still counts as found.
    for (const Line& line : lines)
      if (line.text.find(part) != std::string::npos) return line.frame;
    return std::nullopt;
  }
  [[nodiscard]] int Count(const std::string& part) const {
    int count = 0;
    // Counts lines, not occurrences: a line containing the text twice adds one.
    for (const Line& line : lines) count += line.text.find(part) != std::string::npos;
    return count;
  }
  std::vector<Line> lines;
};

// A service that stays busy, waiting for the player's answer for a while.
class AskingService : public AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "AskingService"; }
  void InitService() override {
    // Initialization reports success at once, but the busy flag is never taken back, so the queue
    // holding this service stays busy for the rest of the test.
    SetIsBusy(true);
    initFinished.Invoke(this, true);
  }
  void Close() override {}
};

// Common ground for the start-up tests. The pointers to components are borrowed from nodes of the
// world and stay null until Build() has run.
class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() {
    engine::RegisterEngineTypes();
    engine::RegisterUITypes();
    engine::RegisterVideoTypes();
    Tarnwick::RegisterFrameworkTypes();
    Tarnwick::Services::RegisterSceneTypes();
    RegisterPresentationTypes();
    UI::RegisterUITypes();
    RegisterPlatformTypes();
    RegisterRideRootTypes();
    RegisterStartUpTypes();
    // Both flags are static and would otherwise carry over from an earlier test in the same
    // process.
    VR::OXR::enabled = false;
    InputService::isAwoken = false;
    NewRun();
  }
  ~StartUpTest() override {
    // This body runs before the members are destroyed, so the application is configured without
    // the pointer to `disk` while that object still exists.
    InputService::isAwoken = false;
    std::string error;
    (void)engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", std::filesystem::temp_directory_path().string()}}, error);
  }

  // A new start on the same disk: the preference store is read anew.
  void NewRun() {
    std::string error;
    // ASSERT macros need a function returning void and cannot stand in a constructor, which is one
    // use of this helper. A failure returns only from here; the caller goes on with the test
    // marked as failed.
    ASSERT_TRUE(engine::Application::Configure({.commandLine = {"roadmoor", "--data-dir", "/data"}, .fileSystem = &disk},
                                               error))
        << error;
  }

  void LoadBootScene() {
    engine::SceneManager::LoadScene("_boot_0_Main");
    world.Step(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "_boot_0_Main");
  }

  // Creates the service on a child node of the queue and appends it to the queue's list, so the
  // order of calls is the order in the list. The caller gets a reference to a component that its
  // node owns.
  template <class T>
  T& Service(InitServiceQueue& queue, const char* name) {
    auto& service = engine::Node::Create(name, &queue.node()).AddComponent<T>();
    queue.services.emplace_back(&service);
    return service;
  }

  // The boot scene as content would hold it: Main and its queues kept across loads, the
  // splash sequence in the boot scene itself.
  Main& Build() {
    // Loaded before anything is created, because the splash sequence has to belong to the boot
    // scene, while the services and Main are kept across loads explicitly.
    LoadBootScene();
    engine::Node& services = world.CreateNode("Services");
    world.world().KeepAcrossLoads(services);
    services.AddComponent<ServiceLocator>();
    auto queue = [&](const char* name) -> InitServiceQueue& {
      auto& q = engine::Node::Create(name, &services).AddComponent<InitServiceQueue>();
      // The queues must not start by themselves; Main is handed all three further down.
      q.autoInitializeOnStart = false;
      return q;
    };
    InitServiceQueue& boot = queue("BootServices");
    InitServiceQueue& initial = queue("InitialServices");
    additional = &queue("AdditionalServices");
    input = &Service<InputService>(boot, "InputService");
    scenes = &Service<SceneManagementService>(initial, "SceneManagementService");

    engine::Node& save = engine::Node::Create("PlayerService", &additional->node());
    // The node stays inactive while it is put together, so the player service already has both
    // persisters when the node is switched on.
    save.SetActive(false);
    auto& device = save.AddComponent<EachKeyOneFilePersister>();
    device.saveToAppFolder = false;
    auto& cloud = save.AddComponent<EachKeyOneFilePersister>();
    cloud.saveToAppFolder = false;
    cloud.fileSystemType = EachKeyOneFilePersister::FileSystemType::NullFileSystem;
    player = &save.AddComponent<PlayerService>();
    player->stdPersister = &device;
    player->cloudPersister = &cloud;
    save.SetActive(true);
    // Listed by hand, since the player service shares a node with its persisters and is not made
    // through Service().
    additional->services.emplace_back(player);
    Service<AuthenticationService>(*additional, "AuthenticationService");
    Service<AchievementService>(*additional, "AchievementService");
    Service<CloudSaveService>(*additional, "CloudSaveService");
    Service<GOGService>(*additional, "GOGService");

    engine::Node& mainNode = world.CreateNode("Main");
    world.world().KeepAcrossLoads(mainNode);
    engine::Node& display = engine::Node::Create("Progress", &mainNode);
    main = &mainNode.AddComponent<Main>();
    main->bootServices = &boot;
    main->initialServices = &initial;
    main->additionalServices = additional;
    main->progressDisplay = &display;
    main->progressImage = &engine::Node::Create("Bar", &display).AddComponent<engine::Image>();
    // Only paths are set here, so a test can still exchange a template between Build() and the
    // first step, as BootToMainMenu does with the overlay.
    main->initScreenTemplate.path = "Boot/InitScreen.json";
    main->autoDetectTemplate.path = "Boot/AutoDetect.json";
    main->introOverlayControllerTemplate.path = "Boot/IntroOverlay.json";
    // Main and the fixture share this one object, which lets a test subscribe to the scene set's
    // events after Build().
    menu = std::make_shared<SceneSet>();
    menu->serializationName = "MainMenu";
    menu->scenes = {{"Scenes/Menu.json"}};
    menu->loadSceneOverride = {"Scenes/Loading.json"};
    main->mainMenuScene = menu;

    sequence = &world.CreateWith<SplashSequence>("SplashSequence");
    main->splashSequence = sequence;
    return *main;
  }

  // Appends a screen for any platform, so screens are listed in the order of the calls. With the
  // default hold it takes 0.1 + 0.1 + 0.1 = 0.3 s, about 22 frames at 72 a second. Needs the
  // sequence made by Build().
  SplashScreen& Splash(const char* name, float hold = 0.1f, bool firstStartOnly = false) {
    auto& node = engine::Node::Create(name, &sequence->node());
    auto& screen = node.AddComponent<SplashScreen>();
    screen.fadeGroup = &node.AddComponent<engine::CanvasGroup>();
    screen.config = std::make_shared<SplashScreenAnimationConfig>();
    screen.config->fadeInTime = 0.1f;
    screen.config->fullyShownTime = hold;
    screen.config->fadeOutTime = 0.1f;
    screen.onlyShowFirstTime = firstStartOnly;
    sequence->screenInstances.push_back({Platform::Any, &screen});
    return screen;
  }

  // Steps until the loader's finished event after the main-menu load, at most `seconds`.
  bool StepToMainMenu(double seconds = 20.0) {
    bool finished = false;
    bool subscribed = false;
    for (int frame = 0; frame < seconds * 72 && !finished; ++frame) {
      world.Step();
      if (!subscribed && scenes && ServiceLocator::IsInstantiated()) {
        scenes->onFinished += engine::Delegate<void()>([&finished] { finished = true; });
        subscribed = true;
      }
    }
    return finished;
  }

  // The whole log is searched before each step, so a line written earlier returns true without
  // stepping at all. The default of 3000 frames is roughly 42 s of play.
  bool StepUntilLogged(const std::string& part, int frames = 3000) {
    for (int i = 0; i < frames && !log.FrameOf(part); ++i) world.Step();
    return log.FrameOf(part).has_value();
  }

  // Declared first and therefore destroyed last. It stays the same across NewRun(), which is how a
  // count saved by one start reaches the next.
  engine::testing::CrashingFileSystem disk;
  engine::testing::HeadlessWorld world;
  engine::Content content{world.world(), ROADMOOR_TEST_DATA_DIR "/startup/content"};
  FrameLog log;
  Main* main = nullptr;
  InitServiceQueue* additional = nullptr;
  InputService* input = nullptr;
  SceneManagementService* scenes = nullptr;
  PlayerService* player = nullptr;
  SplashSequence* sequence = nullptr;
  std::shared_ptr<SceneSet> menu;
};

// Begins in a different scene and must end up in the boot scene; a count of one shows that the
// scene it started from is gone.
TEST_F(StartUpTest, BootLoadsTheBootSceneAsTheOnlyScene) {
  engine::SceneManager::LoadScene("Scenes/Start.json");
  world.Step(6);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "_boot_0_Main");
  EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
}

// A stored count of 2 makes this a later start, since a first start does not query skip input.
// Unskipped, the splash would last 0.1 + 5.0 + 0.1 = 5.2 s, about 374 frames, so ending within 72
// frames of being shown can only come from the key.
TEST_F(StartUpTest, OnALaterStartAKeyGoingDownSkipsASplash) {
  engine::PlayerPrefs::SetInt("RunCount", 2);
  Build();
  Splash("Long", 5.0f);
  ASSERT_TRUE(StepUntilLogged("Showing Splash[] 'Long"));
  world.StepSeconds(0.5);
  world.PressKey();
  ASSERT_TRUE(StepUntilLogged("Done with Splash[] 'Long", 72));
  EXPECT_LT(*log.FrameOf("Done with Splash[] 'Long") - *log.FrameOf("Showing Splash[] 'Long"), 72);
}

TEST_F(StartUpTest, AnEmptySplashListShowsTheInitScreenAtOnce) {
  Build();
  ASSERT_TRUE(StepUntilLogged("[Main] [Splash] Finished playing Splash sequence."));
  // Two absent lines would compare equal as well, but the assert above has already found the
  // second one, so equality means the same frame.
  EXPECT_EQ(log.FrameOf("[Main] [Splash] Running Splash Sequence with [0] elements."),
            log.FrameOf("[Main] [Splash] Finished playing Splash sequence."));
  ASSERT_TRUE(main->initScreen);
  EXPECT_TRUE(main->initScreen->activeSelf());
}

// Loading and setting up are separate steps: the load completes without the service, then 30
// frames pass with no set-up, and registering the service releases the screen within two frames.
TEST_F(StartUpTest, AScreenNeedingLocalisationWaitsForTheServiceEvenWhenLoaded) {
  Build();
  Splash("Notice").requiresLocalization = true;
  ASSERT_TRUE(StepUntilLogged("Successfully loaded Splash[] 'Notice"));
  world.Step(30);
  EXPECT_FALSE(log.FrameOf("Setting up Splash[] 'Notice"));
  auto& localization = world.CreateWith<Tarnwick::Services::LocalizationService>("Localization");
  ServiceLocator::Instance()->Register(localization);
  world.Step(2);
  EXPECT_TRUE(log.FrameOf("Setting up Splash[] 'Notice"));
}

TEST_F(StartUpTest, TheBarStartsAtZeroAndTheAdditionalQueueFillsItsFirstHalf) {
  Build();
  Splash("Logo");
  std::optional<float> whenShown, whenQueueDone;
  // Read inside the event itself, because after the step the bar may already have moved on.
  additional->initializationFinished += engine::Delegate<void()>([&] { whenQueueDone = main->progressImage->fillAmount; });
  for (int i = 0; i < 1000 && !whenQueueDone; ++i) {
    world.Step();
    // The display being active is not enough by itself; the log line keeps out a reading taken
    // before the splashes have ended. Only the first matching frame is kept.
    if (!whenShown && main->progressDisplay->activeSelf() && log.FrameOf("Finished playing Splash sequence"))
      whenShown = main->progressImage->fillAmount;
  }
  ASSERT_TRUE(whenShown && whenQueueDone);
  EXPECT_EQ(*whenShown, 0.0f);
  EXPECT_FLOAT_EQ(*whenQueueDone, 0.5f);
}

// A queue that stays busy holds sign-in and achievements for 30 s each; a service waiting
// for the player's answer (here until 10 s of play) holds that clock.
class BusyBudget : public StartUpTest, public ::testing::WithParamInterface<double> {};

// Without a question the two waits add up to 60 s, and the start-up before them pushes the load a
// little past that, hence the range from 60 to 62. Asking until 10 s keeps the clock still over
// that lead as well, so the load comes at 10 + 60 = 70 s within a tenth. The loop allows 100 s,
// enough for either case.
TEST_P(BusyBudget, ThirtySecondsPerWaitThatStandStillWhileAServiceWaitsForThePlayer) {
  const double askingUntil = GetParam();
  Build();
  auto& slow = Service<AskingService>(*additional, "Asking");
  slow.isWaitingForUserInput = askingUntil > 0.0;
  std::optional<double> loadStarted;
  scenes->onStart += engine::Delegate<void()>([&] { loadStarted = engine::Time::timeAsDouble(); });
  for (int i = 0; i < 100 * 72 && !loadStarted; ++i) {
    // Tested before the step, so the service stops asking in the first frame that begins at or
    // after the limit.
    if (engine::Time::timeAsDouble() >= askingUntil) slow.isWaitingForUserInput = false;
    world.Step();
  }
  ASSERT_TRUE(loadStarted);
  if (askingUntil > 0.0) {
    EXPECT_NEAR(*loadStarted, askingUntil + 60.0, 0.1);
  } else {
    EXPECT_GT(*loadStarted, 60.0);
    EXPECT_LT(*loadStarted, 62.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Waits, BusyBudget, ::testing::Values(0.0, 10.0));

// One stored state and what it must lead to: `line` is the log text expected from this start,
// `after` the count found by the next one. An empty `stored` means that nothing is written
// beforehand.
struct CountCase {
  const char* name;
  std::optional<int> stored;  // -1: a damaged store
  const char* line;
  int after;
};

class StartUpCount : public StartUpTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(StartUpCount, CountsTheStartAndShowsFirstStartScreensOnlyOnTheFirst) {
  const CountCase& c = GetParam();
  if (c.stored == -1) {
    // The closing brace is missing, so the text is not valid JSON. NewRun() makes the preferences
    // read it, as the store was already opened by the fixture's constructor.
    ASSERT_TRUE(disk.WriteAtomic("/data/prefs.json", "{\"RunCount\": 3"));
    NewRun();
  } else if (c.stored) {
    engine::PlayerPrefs::SetInt("RunCount", *c.stored);
    // Saved and read anew, so the count reaches the start from the disk and not from memory.
    engine::PlayerPrefs::Save();
    NewRun();
  }
  Build();
  // Shown on every start, so a later start still has a splash running during which skip input can
  // be queried.
  Splash("Always");
  Splash("FirstStart", 0.1f, true);
  bool skipQueried = false;
  for (int i = 0; i < 400 && !log.FrameOf("Finished playing Splash sequence"); ++i) {
    world.Step();
    // Querying lasts only for a while, so it is sampled after each step and remembered once seen.
    skipQueried = skipQueried || main->IsQueryingSkipInput();
  }
  EXPECT_TRUE(log.FrameOf(c.line));
  // Taken from the expected line, so the case table needs no separate flag that could disagree
  // with it.
  const bool first = std::string(c.line).find("'True'") != std::string::npos;
  EXPECT_EQ(log.FrameOf("Loading Splash[] 'FirstStart (Roadmoor.SplashScreen)' ...").has_value(), first);
  EXPECT_EQ(skipQueried, !first);
  // Reading the store anew proves that the start saved its count and did not just raise it in
  // memory.
  NewRun();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("RunCount"), c.after);
}

// A missing count, a stored 0 and a damaged store are all treated as the first start and leave 1.
// A stored 4 becomes 5, while INT_MAX must stay as it is because adding one would overflow.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartUpCount,
    ::testing::Values(CountCase{"NoCountYet", std::nullopt, "[Main] isFirstRun = 'True' | runCount = 0", 1},
                      CountCase{"AStoredZero", 0, "[Main] isFirstRun = 'True' | runCount = 0", 1},
                      CountCase{"ADamagedStore", -1, "[Main] isFirstRun = 'True' | runCount = 0", 1},
                      CountCase{"ALaterStart", 4, "[Main] isFirstRun = 'False' | runCount = 4", 5},
                      CountCase{"TheLargestCountStays", INT_MAX,
                                "[Main] isFirstRun = 'False' | runCount = 2147483647", INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

// `intro` tells whether an intro is expected to play. That takes both a matching platform and a
// template that holds the controller, so the third case has the platform but expects none.
struct OverlayCase {
  const char* name;
  Platform platforms;
  const char* overlayTemplate;
  bool intro;
};

class BootToMainMenu : public StartUpTest, public ::testing::WithParamInterface<OverlayCase> {};

// The events write their names into a trace, so one comparison checks both that each came once and
// in which order.
TEST_P(BootToMainMenu, ReadsTheSaveGameBeforeTheMenuIsActivatedAndUnloadsTheBootSceneBehindTheLoadingScreen) {
  const OverlayCase& c = GetParam();
  Build();
  Splash("Logo");
  main->introOverlayPlatforms = c.platforms;
  main->introOverlayControllerTemplate.path = c.overlayTemplate;
  std::vector<std::string> trace;
  // Evaluated when an event fires, so the suffix tells whether the save had been read at that
  // moment and not merely by the end.
  const auto saveRead = [&] { return log.FrameOf("[Main] savegame reading finished...") ? " after the save" : " first"; };
  menu->onSceneSetLoadingScreenLoaded += engine::Delegate<void()>([&] { trace.push_back("loading screen"); });
  menu->onSceneSetActivated += engine::Delegate<void()>([&] { trace.push_back(std::string("activated") + saveRead()); });
  std::optional<int> bootUnloaded;
  bool finished = false, subscribed = false;
  for (int i = 0; i < 30 * 72 && !finished; ++i) {
    world.Step();
    if (!subscribed && ServiceLocator::IsInstantiated()) {
      scenes->onFinished += engine::Delegate<void()>([&] { trace.push_back(std::string("finished") + saveRead()); finished = true; });
      // Without this flag each further step would add another handler, and the trace would hold
      // "finished" several times.
      subscribed = true;
    }
    const engine::Scene* boot = engine::SceneManager::GetSceneByName("_boot_0_Main");
    // Keeps the first frame after which the boot scene is either no longer found or no longer
    // loaded.
    if (!bootUnloaded && !(boot && boot->isLoaded())) bootUnloaded = engine::Time::frameCount();
  }
  ASSERT_TRUE(finished);
  EXPECT_THAT(trace, ::testing::ElementsAre("loading screen", "activated after the save", "finished after the save"));
  ASSERT_TRUE(bootUnloaded);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().path(), "Scenes/Menu.json");
  EXPECT_FALSE(main->progressDisplay->activeSelf());
  // What was handed to the scene service for this load must be cleared once it has finished.
  EXPECT_FALSE(scenes->mainProgressReporter);
  EXPECT_FALSE(scenes->WaitForActivationInjectedRoutine);
  // Expected in all three cases, even without an overlay platform, so it shows that the step was
  // reached and not that an intro played.
  EXPECT_EQ(log.Count("[Main] Show IntroOverlayController ..."), 1);
  EXPECT_EQ(log.Count("[Main] Get IntroOverlayController component NOT FOUND!"),
            c.platforms == Platform::Any && !c.intro ? 1 : 0);
  if (c.intro) {
    // The boot scene's unload ends during the intro without cutting it short.
    const int started = *log.FrameOf("[Main] starting introOverlayController");
    EXPECT_LT(*bootUnloaded, started + 72);
    // The intro holds back the reading of the save for at least 72 frames, one second, and the
    // unload has to fall inside that second.
    EXPECT_GE(*log.FrameOf("[Main] reading savegame") - started, 72);
  }
  EXPECT_EQ(log.Count("not found"), 1);  // the sound service, once
  // Signed in once, by the start-up itself: the automatic sign-in waits for the handler.
  EXPECT_EQ(log.Count("[SERVICE] AuthenticationService IsBusy changed from 'False' to 'True'"), 1);
  EXPECT_EQ(log.Count("[AuthenticationService]"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, BootToMainMenu,
    ::testing::Values(OverlayCase{"NoOverlayPlatform", Platform::None, "Boot/IntroOverlay.json", false},
                      OverlayCase{"WithTheIntro", Platform::Any, "Boot/IntroOverlay.json", true},
                      OverlayCase{"ATemplateWithoutTheController", Platform::Any, "Boot/NoOverlay.json", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Roadmoor
