#pragma once
// A device for the save-game tests: an in-memory disk (the player's data in /data), the
// save-game service with its device persister and its cloud persister on the null store,
// a ride scene set per ride, and look-ups that record what the service asks of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/SaveGameLookups.h"
#include "flow/scenes/SceneSet.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "vr/OXR.h"

namespace savegame_testing {

using Tarnwick::Persistence::EachKeyOneFilePersister;
using Tarnwick::Persistence::PlayerService;

inline std::string RideFile(const std::string& key) { return "/data/SaveGames/" + key + ".xml"; }

class PlayerServiceTest : public ::testing::Test {
 protected:
  PlayerServiceTest() {
    Roadmoor::VR::OXR::enabled = false;
    NewRun();
    PlayerService::InstallLookups({
        .sceneSetSerializationName = [](const Tarnwick::Services::SceneSet& set) { return set.serializationName; },
        .loadSceneSet = [this](std::shared_ptr<Tarnwick::Services::SceneSet> set) { loads.push_back(set->serializationName); },
        .setCurrentRideIndex = [this](int index) { rideIndex = index; },
        .fadeToBlack = [this](float duration) { fades.push_back(duration); },
        .triggerSaveIndicator = [this](engine::Component&) { ++indicatorShown; },
    });
  }
  ~PlayerServiceTest() override {
    Roadmoor::VR::OXR::enabled = false;
    Roadmoor::InstallSaveGameLookups();
    std::string error;
    (void)engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", std::filesystem::temp_directory_path().string()}}, error);
  }

  // A new start of the game on the same disk (the preference store is read anew).
  void NewRun() {
    std::string error;
    ASSERT_TRUE(engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", "/data"}, .contentPath = "/content", .fileSystem = &disk}, error))
        << error;
  }

  // The service as the boot scene's queue starts it, with the save game read.
  PlayerService& Start(int rides = 5) {
    engine::Node& node = world.CreateNode("PlayerService");
    node.SetActive(false);  // fields first, as the scene file sets them, then Awake
    auto& device = node.AddComponent<EachKeyOneFilePersister>();
    device.saveToAppFolder = false;
    auto& cloud = node.AddComponent<EachKeyOneFilePersister>();
    cloud.saveToAppFolder = false;
    cloud.fileSystemType = EachKeyOneFilePersister::FileSystemType::NullFileSystem;
    auto& service = node.AddComponent<PlayerService>();
    service.stdPersister = &device;
    service.cloudPersister = &cloud;
    for (int ride = 1; ride <= rides; ++ride) {
      auto set = std::make_shared<Tarnwick::Services::SceneSet>();
      set->serializationName = "Ride" + std::to_string(ride);
      service._rides.push_back(set);
    }
    node.SetActive(true);
    service.InitService();
    service.ReadSaveGame();
    return service;
  }

  std::string Stored(const std::string& key) {
    std::string error;
    return disk.ReadAll(RideFile(key), error).value_or("<missing>");
  }

  engine::testing::CrashingFileSystem disk;
  engine::testing::HeadlessWorld world;
  std::vector<std::string> loads;
  std::vector<float> fades;
  int rideIndex = -100;
  int indicatorShown = 0;
};

}  // namespace savegame_testing
