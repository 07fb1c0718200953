// A checkpoint save (capture, serialise, write) of a ride with 300 interactables, 100
// activateables and 20 effects in a game of five rides, and its restore (read every record,
// take the ride's working copy, put the scene back), each against its floor: the persister
// writing, or reading, the same seven record texts. Both on an in-memory disk and on the real
// disk, where every record is fsynced and renamed into place.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/RealFileSystem.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/core/Log.h"
#include "engine/graph/Graph.h"
#include "engine/graph/GraphController.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "flow/SaveGameLookups.h"
#include "flow/scenes/SceneSet.h"
#include "framework/savegame/PlayerService.h"
#include "framework/updates/Hubs.h"
#include "interaction/InteractableExtensionValue.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredInteractable.h"
#include "narrative/nodes/CheckPointNarrativeNode.h"
#include "presentation/effects/EffectControlRelay.h"

namespace {

using Tarnwick::Persistence::EachKeyOneFilePersister;
using Tarnwick::Persistence::PlayerService;

// The scene sets built in the constructor are numbered 1 to RIDES, while KEYS spells its ride
// records out by hand. Changing this count means changing KEYS too, or the floors would handle a
// different set of records from the full save.
constexpr int RIDES = 5;
constexpr int INTERACTABLES = 300;
constexpr int ACTIVATEABLES = 100;
constexpr int EFFECTS = 20;
// Two shared records plus one per ride: 2 + 5 = 7. The position in this list matters, because
// texts is filled in the same order and WriteSameBytes pairs the two by index.
const std::vector<std::string> KEYS = {"SaveMetaData",      "playerStats_global", "playerStats_Ride1",
                                       "playerStats_Ride2", "playerStats_Ride3",  "playerStats_Ride4",
                                       "playerStats_Ride5"};

// Builds a component on an inactive node, so setup has filled its fields before the node is
// switched on. The returned reference is to the component on that node, not a copy.
template <class T, class Setup>
T& Create(const std::string& name, Setup&& setup) {
  engine::Node& node = engine::Node::Create(name);
  node.SetActive(false);  // fields first, as a scene file sets them
  T& component = node.AddComponent<T>();
  setup(component);
  node.SetActive(true);
  return component;
}

// The ride scene and the services, built once.
struct Ride {
  // The order matters: the disk is configured before any service exists, the registry and hub
  // exist before the GameManager that points at them, and the scene is filled before the first
  // checkpoint is written, so the captured texts describe the full scene.
  Ride() {
    engine::Log::SetStderrEnabled(false);
    Roadmoor::InstallSaveGameLookups();
    UseDisk(memoryDisk, "/data");
    world.CreateWith<Roadmoor::UpdateManager>("UpdateManager");
    auto& registry = world.CreateWith<Roadmoor::AssetRegistrationAccess>("Registry");
    auto& hub = world.CreateWith<Roadmoor::NarrativeSystemManager>("Hub");
    Create<Roadmoor::GameManager>("GameManager", [&](Roadmoor::GameManager& root) {
      root.assetRegistrationAccess = &registry;
      root.narrativeSystemManager = &hub;
    });
    world.Step();  // the ride root installs its registry

    auto& controller = world.CreateWith<engine::graph::GraphController>("NarrativeGraph");
    // Twenty floats from 0 to 9.5 in steps of 0.5, so the blackboard has variables of its own
    // beside the environment name.
    for (int i = 0; i < 20; ++i) controller.Blackboard().SetValue<float>("variable" + std::to_string(i), 0.5f * i);
    controller.Blackboard().SetValue<std::string>("currentEnvironment", "");
    hub.AddFlowController(&controller);
    checkpoint = &graph.AddNode<Roadmoor::CheckPointNarrativeNode>();
    // Registered under the same name that Save and the constructor pass to the checkpoint write.
    hub.currentCheckpoints.emplace("AtTheFarm", checkpoint);

    for (int i = 0; i < INTERACTABLES; ++i) {
      auto& interactable = Create<Roadmoor::RegisteredInteractable>(
          "Interactable" + std::to_string(i), [](Roadmoor::RegisteredInteractable& it) {
            it._interactions = {{.name = "Open"}, {.name = "Close"}, {.name = "Inspect", ._enabled = false}};
          });
      // Every tenth interactable gets an extension value: i = 0, 10, ... 290, which makes 30 of
      // the 300.
      if (i % 10 == 0) interactable.node().AddComponent<Roadmoor::InteractableExtensionValue>().SetValue(0.3f);
      interactable.SetStateFromSavegame("Open", 1.0f, {"Open", "Close"});
    }
    for (int i = 0; i < ACTIVATEABLES; ++i)
      world.CreateWith<Roadmoor::RegisteredActivateable>("Activateable" + std::to_string(i))
          .SetActiveState(i % 2 == 0);
    for (int i = 0; i < EFFECTS; ++i) {
      auto& effect = world.CreateWith<Roadmoor::EffectControlRelay>("Effect" + std::to_string(i));
      effect.active = 0.5f;
    }

    engine::Node& node = world.CreateNode("PlayerService");
    // Kept inactive until both persisters and the ride list are wired to the service, so
    // activation finds them in place.
    node.SetActive(false);
    persister = &node.AddComponent<EachKeyOneFilePersister>();
    persister->saveToAppFolder = false;
    auto& cloud = node.AddComponent<EachKeyOneFilePersister>();
    cloud.fileSystemType = EachKeyOneFilePersister::FileSystemType::NullFileSystem;
    service = &node.AddComponent<PlayerService>();
    service->stdPersister = persister;
    service->cloudPersister = &cloud;
    for (int ride = 1; ride <= RIDES; ++ride) {
      auto set = std::make_shared<Tarnwick::Services::SceneSet>();
      // Gives Ride1 to Ride5, the suffixes of the per-ride entries in KEYS.
      set->serializationName = "Ride" + std::to_string(ride);
      service->_rides.push_back(set);
    }
    node.SetActive(true);
    service->InitService();
    service->ReadSaveGame();
    service->OnNewGame();
    // Writes the records once, so the reads on the next line have something to return.
    service->WriteSaveGameAtCheckpoint(std::string("AtTheFarm"), nullptr, false);
    // Captured a single time, from the memory disk. Both floors' byte rates and the written floor
    // content rest on these fixed texts, whichever disk is measured later.
    for (const auto& key : KEYS) texts.push_back(persister->Read(key));
  }

  void UseDisk(engine::FileSystem& disk, const std::filesystem::path& dataDir) {
    std::string error;
    (void)engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", dataDir.string()}, .fileSystem = &disk}, error);
  }

  void Save() { service->WriteSaveGameAtCheckpoint(std::string("AtTheFarm"), nullptr, false); }
  // Needs records already on the configured disk, which OnDisk provides by saving first. The three
  // calls run in sequence, each working on what the one before it loaded or selected.
  void Restore() {
    service->ReadSaveGame();
    service->OnContinue();
    benchmark::DoNotOptimize(service->TryRestoreSave());
  }
  void WriteSameBytes() {
    for (std::size_t i = 0; i < KEYS.size(); ++i) persister->Write(KEYS[i], texts[i]);
  }
  void ReadSameBytes() {
    for (const auto& key : KEYS) benchmark::DoNotOptimize(persister->Read(key));
  }

  // Declared before the world, so it is constructed earlier and destroyed later than everything
  // living in that world.
  engine::testing::CrashingFileSystem memoryDisk;
  engine::testing::HeadlessWorld world;
  engine::graph::Graph graph;
  Roadmoor::CheckPointNarrativeNode* checkpoint = nullptr;
  EachKeyOneFilePersister* persister = nullptr;
  PlayerService* service = nullptr;
  std::vector<std::string> texts;
};

// Built on the first call and shared by every benchmark after it. That first call comes from
// OnDisk, ahead of the timed loop, so the scene's construction is in no figure.
Ride& TheRide() {
  static Ride ride;
  return ride;
}

// Sums the captured texts, not what a given save writes, so a benchmark and its floor are rated
// against the same byte count.
std::int64_t Bytes() {
  std::int64_t bytes = 0;
  for (const auto& text : TheRide().texts) bytes += static_cast<std::int64_t>(text.size());
  return bytes;
}

// Every figure runs on the disk it names.
void OnDisk(bool real) {
  Ride& ride = TheRide();
  if (real) {
    // A function-local static, so the folder is created once however often the library calls the
    // benchmark again to settle its iteration count.
    static const std::filesystem::path folder = [] {
      auto path = std::filesystem::temp_directory_path() / "roadmoor-savegame-bench";
      std::filesystem::create_directories(path);
      return path;
    }();
    ride.UseDisk(engine::RealFileSystem::Shared(), folder);
  } else {
    ride.UseDisk(ride.memoryDisk, "/data");
  }
  // Runs outside the timing. Without it, the first restore or read after a switch to the other
  // disk could find no records there.
  ride.Save();  // the files exist on this disk
}

// The work is a template argument, so one body serves all four benchmarks and they differ only in
// the member function called inside the loop.
template <void (Ride::*Work)()>
void Measure(benchmark::State& state) {
  OnDisk(state.range(0) != 0);
  Ride& ride = TheRide();
  for (auto _ : state) (ride.*Work)();
  state.SetBytesProcessed(state.iterations() * Bytes());
  state.SetLabel(state.range(0) ? "real disk" : "memory");
}

void CheckpointSave(benchmark::State& state) { Measure<&Ride::Save>(state); }
void CheckpointSaveFloor(benchmark::State& state) { Measure<&Ride::WriteSameBytes>(state); }
void CheckpointRestore(benchmark::State& state) { Measure<&Ride::Restore>(state); }
void CheckpointRestoreFloor(benchmark::State& state) { Measure<&Ride::ReadSameBytes>(state); }

}  // namespace

// Argument 0 selects the memory disk and 1 the real one, giving eight runs in all. Each benchmark
// is followed by its floor, so the pair can be compared line by line.
BENCHMARK(CheckpointSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckpointSaveFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckpointRestore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckpointRestoreFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
