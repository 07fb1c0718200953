// The game's boot scene as content/ holds it: which service each queue starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Roadmoor {
namespace {

using Json = nlohmann::json;

class BootSceneContent : public ::testing::Test {
 protected:
  BootSceneContent() {
    std::ifstream file(ROADMOOR_CONTENT_DIR "/Scenes/_boot_0_Main.json");
    scene = Json::parse(file);
    for (const Json& node : scene["nodes"])
      for (const Json& component : node.value("components", Json::array()))
        if (component["type"] == "Tarnwick.ServiceLoader.InitServiceQueue")
          for (const Json& service : component["fields"]["services"])
            queues[node["name"]].push_back(service["component"]);
  }

  Json scene;
  std::map<std::string, std::vector<std::string>> queues;  // queue node -> service types, in order
};

TEST_F(BootSceneContent, EveryServiceStartsInItsQueue) {
  using ::testing::ElementsAre;
  EXPECT_THAT(queues["BootServices"], ElementsAre("Roadmoor.InputService"));
  // The localisation service registers in the start-up's own step, so a notice needing it
  // waits only that long; the settings come before the services that read them.
  EXPECT_THAT(queues["InitialServices"],
              ElementsAre("Tarnwick.Services.SceneManagementService", "Tarnwick.Persistence.SettingsService",
                          "Tarnwick.Services.LocalizationService", "Roadmoor.SoundService",
                          "Tarnwick.Sound.SoundService", "Roadmoor.VideoService", "Tarnwick.Services.GameEventService"));
  EXPECT_THAT(queues["AdditionalServices"],
              ElementsAre("Tarnwick.Persistence.PlayerService", "Roadmoor.AuthenticationService",
                          "Roadmoor.AchievementService", "Roadmoor.CloudSaveService", "Roadmoor.GOGService"));
}

// The player's files go to the persistent-data folder, never into the game's own.
TEST_F(BootSceneContent, EveryPersisterWritesToThePersistentDataFolder) {
  int persisters = 0;
  for (const Json& node : scene["nodes"])
    for (const Json& component : node.value("components", Json::array()))
      if (component["type"] == "Tarnwick.Persistence.EachKeyOneFilePersister") {
        ++persisters;
        EXPECT_EQ(component["fields"].value("saveToAppFolder", true), false) << node["name"];
      }
  EXPECT_EQ(persisters, 3);
}

}  // namespace
}  // namespace Roadmoor
