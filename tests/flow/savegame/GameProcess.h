#pragma once
// One start of the game on the player's disk: the services a ride reaches (the locator, the
// scene loader, sound, the general hub) and the save-game service reading the save game and
// knowing the rides of a game configuration, as the boot scene leaves them. With an input
// template the input service starts too, on the device layer and actions of the templates.
// Content comes from one folder; the data folder is given on the command line.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/data/Content.h"
#include "engine/data/NodeTemplate.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/persistence/EachKeyOneFilePersister.h"
#include "framework/savegame/PlayerService.h"
#include "input/InputService.h"
#include "ride/CarSpeedController.h"
#include "ride/RegisteredCarController.h"
#include "tests/flow/ride/RideFixture.h"

namespace Roadmoor::testing {

struct GameProcess {
  struct Options {
    std::string contentDir;
    std::string dataDir = "/data";
    // The disk of the data folder: the machine's own when null.
    engine::FileSystem* disk = nullptr;
    // A GameConfig asset of the content folder: the rides the save-game service knows.
    std::string gameConfig = "Config/Game.json";
    // Starts the input service on these templates of the content folder, when set.
    std::string inputMiddlewareTemplate;
    std::string playerActionsTemplate;
  };

  explicit GameProcess(const Options& options)
      : configured(Configure(options)), content(w.world(), options.contentDir) {
    RegisterAllTypes();
    locator.Register(scenes);
    locator.Register(sound);
    scenes.InitService();
    scenes.onFinished += engine::Delegate<void()>([this] { ++finished; });
    if (!options.inputMiddlewareTemplate.empty()) StartInput(options);

    gameConfig = std::dynamic_pointer_cast<GameConfig>(content.LoadAsset(options.gameConfig, engine::AssetKind::Config));
    engine::Node& node = w.CreateNode("PlayerService");
    engine::World::Current().KeepAcrossLoads(node);
    node.SetActive(false);
    auto& persister = node.AddComponent<Tarnwick::Persistence::EachKeyOneFilePersister>();
    persister.saveToAppFolder = false;
    auto& cloud = node.AddComponent<Tarnwick::Persistence::EachKeyOneFilePersister>();
    cloud.saveToAppFolder = false;
    cloud.fileSystemType = Tarnwick::Persistence::EachKeyOneFilePersister::FileSystemType::NullFileSystem;
    service = &node.AddComponent<Tarnwick::Persistence::PlayerService>();
    service->stdPersister = &persister;
    service->cloudPersister = &cloud;
    if (gameConfig)
      for (const auto& ride : gameConfig->rides) service->_rides.push_back(ride->sceneSet);
    node.SetActive(true);
    locator.Register(*service);
    service->InitService();
    service->ReadSaveGame();
  }

  static bool Configure(const Options& options) {
    std::string error;
    return engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", options.dataDir}, .fileSystem = options.disk}, error);
  }

  // Steps until the loader has finished once more; false when it never does.
  bool StepUntilLoaded() {
    const int target = finished + 1;
    for (int i = 0; i < 600 && finished < target; ++i) w.Step();
    return finished >= target;
  }

  GameManager& root() { return *GameManager::Instance(); }
  NarrativeSystemManager& hub() { return *root().NarrativeSystemManager(); }
  engine::graph::Graph& graph() { return *hub().lastAddedGraphController->GetGraph(); }
  template <class T>
  T& Node(int id) {
    return *dynamic_cast<T*>(graph().FindNode(id));
  }
  template <class T>
  T& Asset(const char* name) {
    return *GameManager::FindAsset<T>(name);
  }
  Car::CarSpeedController& speed() { return *root().CarManager()->GetCar()->SpeedController(); }

  bool configured;
  engine::testing::HeadlessWorld w;
  engine::Content content;
  engine::Node& services = w.CreateNode("Services");
  Tarnwick::Services::ServiceLocator& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
  Tarnwick::Services::SceneManagementService& scenes =
      services.AddComponent<Tarnwick::Services::SceneManagementService>();
  SoundService& sound = services.AddComponent<SoundService>();
  UpdateManager& updateManager = w.CreateWith<UpdateManager>("UpdateManager");
  InputService* input = nullptr;
  std::shared_ptr<GameConfig> gameConfig;
  Tarnwick::Persistence::PlayerService* service = nullptr;
  int finished = 0;

 private:
  void StartInput(const Options& options) {
    engine::Node& node = w.CreateNode("InputService");
    engine::World::Current().KeepAcrossLoads(node);
    node.SetActive(false);
    input = &node.AddComponent<InputService>();
    input->inputMiddlewareTemplate = std::dynamic_pointer_cast<engine::NodeTemplate>(
        content.LoadAsset(options.inputMiddlewareTemplate, engine::AssetKind::Template));
    input->playerActionsTemplate = std::dynamic_pointer_cast<engine::NodeTemplate>(
        content.LoadAsset(options.playerActionsTemplate, engine::AssetKind::Template));
    input->_gameInputPlatform = GameInputPlatform::MouseKeyboardGamepad;
    node.SetActive(true);
    locator.Register(*input);
    input->InitService();
    for (int i = 0; i < 10 && !input->IsInitialized(); ++i) w.Step();
  }
};

}  // namespace Roadmoor::testing
