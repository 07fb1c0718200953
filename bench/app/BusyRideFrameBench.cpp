// The busy ride frame: the game as `roadmoor` runs it headless, the ride loaded from its real
// content and played from the main menu by its own script until the player's choice is up,
// then made as busy as a ride gets: a second car on the road, 300 more interactables, 500
// narrative event waits, particle grass, a flock of crows, rain and a lightning storm, and a
// driver line with its subtitle running over the choice. One iteration is one whole world
// frame (every step of the frame, headless). Reported as time per frame, as its share of one
// 72 Hz frame (13.9 ms) and as heap allocations per frame, each for the median frame (the
// steady one) and over all; the frames timed all fall while the choice waits for its answer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameTypes.h"
#include "bench/support/AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/data/Content.h"
#include "engine/data/SceneManager.h"
#include "engine/graph/Graph.h"
#include "engine/graph/GraphController.h"
#include "engine/graph/GraphLoader.h"
#include "engine/input/InputFile.h"
#include "engine/input/InputFilePlayer.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/render/Camera.h"
#include "engine/splines/SplineFollower.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/nodes/DriverSpeechNarrativeNode.h"
#include "ride/CarManager.h"
#include "ride/RegisteredCarController.h"
#include "ride/RegisteredNPCCarController.h"
#include "ride/effects/LighningStorm.h"
#include "ride/effects/Rain.h"
#include "ride/grass/GrassSystemSettings.h"
#include "ride/grass/ParticleGrassLoader.h"
#include "ride/grass/PositionCacheTiles.h"
#include "ride/scenery/Crow.h"
#include "ride/scenery/CrowFlock.h"
#include "ride/scenery/CrowSystem.h"
#include "ride/scenery/CrowSystemRoot.h"
#include "ui/UIManager.h"
#include "ui/UIPlayerChoicesController.h"

namespace {

// The ride's script, under the content folder.
constexpr const char* RIDE_SCRIPT = "Scripts/Ride1.script";

constexpr int INTERACTABLES = 300;
constexpr int EVENT_WAITS = 500;
constexpr int CROWS = 12;
constexpr int RAIN_DRUMS = 4;
constexpr int GRASS_CHUNKS = 64;
constexpr int GRASS_RECORDS = 20;
constexpr long MOST_FRAMES_TO_CHOICE = 72 * 600;
constexpr int SETTLE_FRAMES = 8;  // what was added wakes, starts and fills its lists
constexpr int TIMED_FRAMES = 240;  // well inside the shortest choice's time to answer
constexpr double FRAME_SECONDS = 1.0 / 72.0;
constexpr float LINE_SECONDS = 60.0f;  // the driver line outlasts the frames timed

Roadmoor::UIPlayerChoicesController* Choices() {
  Roadmoor::UIManager* ui =
      Roadmoor::GameManager::IsInstantiated() ? Roadmoor::GameManager::Instance()->UIManager() : nullptr;
  return ui ? ui->playerChoicesController.Get() : nullptr;
}

bool ChoiceUp() {
  const Roadmoor::UIPlayerChoicesController* choices = Choices();
  return choices && choices->IsPlayerChoiceVisible();
}

// The key of the ride's first driver line, from its running graph.
std::string FirstDriverLine(Roadmoor::NarrativeSystemManager& hub) {
  const engine::graph::GraphController* controller = hub.lastAddedGraphController.Get();
  const engine::graph::Graph* graph = controller ? controller->GetGraph() : nullptr;
  if (!graph) return {};
  for (const auto& node : graph->Nodes())
    if (const auto* speech = dynamic_cast<const Roadmoor::DriverSpeechNarrativeNode*>(node.get()))
      if (!speech->KeyValue().empty()) return speech->KeyValue();
  return {};
}

// A graph of its own: at its start a driver line held for a minute and 500 waits for events
// nobody sends.
std::string BusyGraph(const std::string& line) {
  nlohmann::json nodes = nlohmann::json::array(), connections = nlohmann::json::array();
  nodes.push_back({{"id", 1}, {"type", "engine.graph.StartNode"}});
  nodes.push_back({{"id", 2},
                   {"type", "Roadmoor.DriverSpeechNarrativeNode"},
                   {"inputs", {{"Type", "Driver"}, {"Key", line}, {"Override Max Duration", LINE_SECONDS}}}});
  connections.push_back({{"from", 1}, {"out", "Out"}, {"to", 2}, {"in", "In"}});
  for (int i = 0; i < EVENT_WAITS; ++i) {
    const std::string event = "Busy.Never." + std::to_string(i);
    nodes.push_back({{"id", 3 + i},
                     {"type", "Roadmoor.WaitForNarrativeEventNode"},
                     {"fields", {{"_events", {event}}, {"rememberEvent", true}}},
                     {"inputs", {{"Timeout", 0}}}});
    connections.push_back({{"from", 1}, {"out", "Out"}, {"to", 3 + i}, {"in", "In"}});
  }
  return nlohmann::json{{"name", "BusyRide"}, {"nodes", nodes}, {"connections", connections}}.dump();
}

class BusyRide {
 public:
  explicit BusyRide(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "roadmoor-busy-ride-bench";
    std::filesystem::remove_all(data);
    std::string error;
    if (!engine::Application::Configure(
            {.commandLine = {"roadmoor", "--data-dir", data.string(), "noVR"}, .contentPath = ROADMOOR_CONTENT_DIR},
            error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    static const bool registered = (roadmoor::app::RegisterGameTypes(), true);
    static_cast<void>(registered);
    world_.emplace(engine::WorldSettings{.headlessStep = FRAME_SECONDS});
    content_.emplace(*world_, ROADMOOR_CONTENT_DIR);
    content_->PreloadAssets();
    engine::SceneManager::LoadScene(0);
    if (!PlayToTheChoice(state)) return;
    if (!MakeBusy(state)) return;
    for (int i = 0; i < SETTLE_FRAMES; ++i) world_->Frame();
    ready_ = true;
  }

  [[nodiscard]] bool ready() const { return ready_; }
  void Frame() { world_->Frame(); }
  // The choice still up and the bench's driver line still speaking.
  [[nodiscard]] bool StillBusy() const {
    return ChoiceUp() && line_ && Roadmoor::DriverSpeechNarrativeNode::LastEnteredNode == line_;
  }

 private:
  // Plays the script's keys (menus and answers, no uses come before the first choice) until the
  // choice panel is up.
  bool PlayToTheChoice(benchmark::State& state) {
    engine::InputFile steps;
    std::string error;
    if (!engine::InputFile::Read(std::string(ROADMOOR_CONTENT_DIR) + "/" + RIDE_SCRIPT, steps, error)) {
      state.SkipWithError(error.c_str());
      return false;
    }
    engine::InputFilePlayer player(std::move(steps), {});
    engine::ScriptedDevice& device = engine::ScriptedDevice::ForCurrentWorld();
    auto feed = [&device](engine::KeyCode key, bool down) { down ? device.Hold(key) : device.Release(key); };
    for (long frame = 0; frame < MOST_FRAMES_TO_CHOICE && !ChoiceUp(); ++frame) {
      player.Play(frame, feed, [](const engine::InputFile::Step&) {});
      world_->Frame();
    }
    if (ChoiceUp()) return true;
    state.SkipWithError("the ride's script never brought up a choice");
    return false;
  }

  bool MakeBusy(benchmark::State& state) {
    Roadmoor::NarrativeSystemManager* hub = Roadmoor::GameManager::Instance()->NarrativeSystemManager();
    Roadmoor::Car::CarManager* cars =
        Roadmoor::Car::CarManager::IsInstantiated() ? Roadmoor::Car::CarManager::Instance() : nullptr;
    Roadmoor::Car::RegisteredCarController* car = cars ? cars->GetCar() : nullptr;
    engine::splines::SplineFollower* front =
        car && car->_carSplineController ? car->_carSplineController->_frontController.Get() : nullptr;
    engine::Camera* camera = engine::SceneManager::FindObjectOfType<engine::Camera>();
    const std::string line = hub ? FirstDriverLine(*hub) : std::string();
    if (!hub || !front || !front->GetSpline() || !camera || line.empty()) {
      state.SkipWithError("the ride has no narrative hub, car on a road, camera or driver line");
      return false;
    }
    SecondCar(*front);
    Interactables();
    Grass(*camera);
    Crows(car->node());
    Weather();
    engine::Node& node = engine::Node::Create("BusyRideGraph");
    node.SetActive(false);
    auto& controller = node.AddComponent<engine::graph::GraphController>();
    engine::graph::GraphLoader loader{std::filesystem::path(ROADMOOR_CONTENT_DIR)};
    controller.SetGraph(loader.LoadText(BusyGraph(line), "BusyRide.json"));
    node.SetActive(true);
    controller.StartGraph();
    line_ = controller.GetGraph() ? dynamic_cast<Roadmoor::DriverSpeechNarrativeNode*>(controller.GetGraph()->FindNode(2))
                                  : nullptr;
    if (line_) return true;
    state.SkipWithError("the bench's graph did not load");
    return false;
  }

  static void SecondCar(const engine::splines::SplineFollower& road) {
    engine::Node& node = engine::Node::Create("OtherCar");
    node.SetActive(false);
    auto& follower = node.AddComponent<engine::splines::SplineFollower>();
    follower.SetSpline(road.GetSpline());
    follower.SetSpeed(8.0f);
    node.AddComponent<Roadmoor::RegisteredNPCCarController>();
    node.SetActive(true);
    follower.SetEnabled(true);  // a car others set going
  }

  static void Interactables() {
    for (int i = 0; i < INTERACTABLES; ++i) {
      engine::Node& node = engine::Node::Create("Busy" + std::to_string(i));
      node.SetActive(false);
      auto& interactable = node.AddComponent<Roadmoor::RegisteredInteractable>();
      interactable._interactions = {{"Open"}, {"Close"}};
      interactable._startInteraction = "Close";
      node.SetActive(true);
    }
  }

  void Grass(engine::Camera& camera) {
    auto& settings = engine::Node::Create("Grass Settings").AddComponent<Roadmoor::GrassSystemSettings>();
    settings.numChunks = {GRASS_CHUNKS, GRASS_CHUNKS};
    engine::Node& node = engine::Node::Create("Grass");
    node.SetActive(false);
    auto& loader = node.AddComponent<Roadmoor::ParticleGrassLoader>();
    loader.settings = &settings;
    loader.cameraReference = &camera;
    node.SetActive(true);
    auto tiles = std::make_shared<Roadmoor::PositionCacheTiles>();
    std::vector<engine::Vector4> positions(GRASS_RECORDS);
    for (int y = 0; y < GRASS_CHUNKS; ++y)
      for (int x = 0; x < GRASS_CHUNKS; ++x) {
        for (int i = 0; i < GRASS_RECORDS; ++i)
          positions[static_cast<std::size_t>(i)] = {static_cast<float>(x * 32 + i), 0.0f, static_cast<float>(y * 32), 1.0f};
        tiles->CreatePositionCache(x, y).ToBytes(positions, GRASS_RECORDS);
      }
    loader.posCache = tiles;
    loader.CreateChunks();
  }

  static void Crows(engine::Node& car) {
    engine::Node& node = engine::Node::Create("Crows");
    node.SetActive(false);
    auto& root = engine::Node::Create("Root", &node).AddComponent<Roadmoor::CrowSystemRoot>();
    root.movingRoot = &car;
    engine::Node& crowTransform = engine::Node::Create("CrowTransform", &node);
    engine::Node& flock = engine::Node::Create("Flock", &node);
    flock.SetPosition(engine::Vector3(0.0f, 20.0f, 5.0f));
    flock.AddComponent<Roadmoor::CrowFlock>().groundMask = 1;
    for (int c = 0; c < CROWS; ++c) {
      engine::Node& crow = engine::Node::Create("Crow", &flock);
      crow.SetLocalPosition(engine::Vector3(static_cast<float>(c % 4), static_cast<float>(c / 4), 0.0f));
      crow.AddComponent<Roadmoor::Crow>();
    }
    auto& system = node.AddComponent<Roadmoor::CrowSystem>();
    system.root = &root;
    system.crowTransform = &crowTransform;
    node.SetActive(true);
  }

  static void Weather() {
    engine::Node& node = engine::Node::Create("Rain");
    node.SetActive(false);
    engine::Node& rotator = engine::Node::Create("Rotator", &node);
    auto& rain = node.AddComponent<Roadmoor::Rain>();
    rain.rainRotator = &rotator;
    for (int d = 0; d < RAIN_DRUMS; ++d) rain.rainDrums.emplace_back(&engine::Node::Create("Drum", &node));
    node.SetActive(true);
    engine::Node& storm = engine::Node::Create("Storm");
    storm.SetActive(false);
    auto& lightning = storm.AddComponent<Roadmoor::LighningStorm>();
    storm.SetActive(true);
    lightning.SetStrikesPerSecond(0);  // steady: counting down, never striking
  }

  std::optional<engine::World> world_;
  std::optional<engine::Content> content_;
  const Roadmoor::DriverSpeechNarrativeNode* line_ = nullptr;
  bool ready_ = false;
};

// The ride goes on while frames are timed (the car reaches markers, a checkpoint may save): each
// frame is timed and its allocations counted on its own, and the median frame is the steady one.
void BM_BusyRideFrame(benchmark::State& state) {
  BusyRide ride(state);
  if (!ride.ready()) return;
  std::vector<double> seconds(TIMED_FRAMES);
  std::vector<std::size_t> allocations(TIMED_FRAMES);
  std::size_t frame = 0;
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) {
    const std::size_t frameBefore = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    ride.Frame();
    const auto end = std::chrono::steady_clock::now();
    if (frame < seconds.size()) {
      seconds[frame] = std::chrono::duration<double>(end - start).count();
      allocations[frame] = bench::AllocationCount() - frameBefore;
      ++frame;
    }
  }
  const std::size_t total = bench::AllocationCount() - before;
  if (!ride.StillBusy()) state.SkipWithError("the choice or the driver line ended while frames were timed");
  seconds.resize(frame);
  allocations.resize(frame);
  std::sort(seconds.begin(), seconds.end());
  std::sort(allocations.begin(), allocations.end());
  const double median = seconds.empty() ? 0.0 : seconds[seconds.size() / 2];
  state.counters["median frame us"] = median * 1e6;
  state.counters["median / 72 Hz frame"] = median / FRAME_SECONDS;
  state.counters["allocs/steady frame"] = allocations.empty() ? 0.0 : static_cast<double>(allocations[allocations.size() / 2]);
  state.counters["allocs/frame"] = static_cast<double>(total) / static_cast<double>(std::max<std::size_t>(frame, 1));
  state.counters["most allocs"] = allocations.empty() ? 0.0 : static_cast<double>(allocations.back());
  std::size_t components = 0;
  engine::World::Current().ForEachComponent([&components](const engine::Component&) { ++components; });
  state.counters["components"] = static_cast<double>(components);
}
BENCHMARK(BM_BusyRideFrame)->Iterations(TIMED_FRAMES)->Unit(benchmark::kMicrosecond);

}  // namespace
