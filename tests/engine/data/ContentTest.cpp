/*
 * Writes small content folders to disk, loads them through the engine and checks both what was
 * logged and what was still loaded. The tests start from one good set of files and replace a
 * single one, so any error or loss comes from that replacement. Files have to be written before
 * Content is built on the folder, and the world has to exist before Content, which takes it as an
 * argument.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/data/Content.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/engine/app/TempFolder.h"
#include "tests/engine/data/SceneTypes.h"

namespace scenetest {
namespace {

using ::testing::HasSubstr;

// A content folder with a build list of one scene, one configuration asset and one resource.
std::map<std::string, std::string> GoodContent() {
  return {
      {"build.json", R"({"scenes": ["Scenes/Probe.json"]})"},
      {"Scenes/Probe.json", R"({"nodes": [{"id": 1, "name": "A"}, {"id": 2, "name": "B"}]})"},
      {"Config/Town.json", R"({"type": "Test.TownConfig", "fields": {"population": 3}})"},
      {"Resources/Crate.json", R"({"nodes": [{"id": 1, "name": "Crate"}]})"},
  };
}

// Numbers past what their reader holds, in every kind of content file: one error line each,
// naming the file and where in it, and the rest is read.
TEST(ContentFiles, ANumberPastItsRangeGivesOneErrorAndTheRestIsRead) {
  struct Case {
    const char* file;
    const char* text;
    const char* error;
    bool fileRead;  // the rest of the file was read
  };
  // Two kinds of failure: 1e999 stops the JSON parser, so the whole file is lost, while a large
  // integer parses and costs only its own field. The integers are picked to look valid if cut
  // short: 4294967304 is 2^32 + 8 and would become layer 8, 4294967296 would become 0, and
  // 18446744073709551615 would become -1, the id of node A.
  const Case cases[] = {
      {"build.json", R"({"scenes": ["Scenes/Probe.json"], "probe": 1e999})",
       "build.json: /probe: expected valid JSON, got number overflow parsing '1e999'", false},
      {"build.json", R"({"scenes": ["Scenes/Probe.json"], "layers": {"LookAt": 4294967304}})",
       "build.json: /layers/LookAt: expected an integer in range", true},
      {"Scenes/Probe.json", R"({"nodes": [{"id": 1, "name": "A"}, {"id": 2, "position": [0, 1e999, 0]}]})",
       "Scenes/Probe.json: /nodes/1/position/1: expected valid JSON, got number overflow parsing '1e999'", false},
      {"Scenes/Probe.json", R"({"nodes": [{"id": 1, "name": "A", "layer": 4294967296}, {"id": 2, "name": "B"}]})",
       "Scenes/Probe.json: /nodes/0/layer: expected a layer name or a number from 0 to 31", true},
      {"Scenes/Probe.json", R"({"nodes": [{"id": -1, "name": "A"}, {"id": 2, "name": "B", "parent": 18446744073709551615}]})",
       "Scenes/Probe.json: /nodes/1/parent: expected the id of a node in this file", true},
      {"Config/Town.json", R"({"type": "Test.TownConfig", "fields": {"population": 1e999}})",
       "Config/Town.json: /fields/population: expected valid JSON, got number overflow parsing '1e999'", false},
      {"Config/Town.json", R"({"type": "Test.TownConfig", "fields": {"population": 4294967296}})",
       "Config/Town.json: /fields/population: expected an integer in range", true},
      {"Resources/Crate.json", R"({"nodes": [{"id": 1, "name": "Crate", "scale": [1e999, 1, 1]}]})",
       "Resources/Crate.json: /nodes/0/scale/0: expected valid JSON, got number overflow parsing '1e999'", false},
  };
  // Comes before any loading, since the files refer to types by name, such as "Test.TownConfig".
  RegisterTypes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::testing::TempFolder folder;
    auto files = GoodContent();
    files[c.file] = c.text;
    for (const auto& [path, text] : files) {
      // An ofstream does not create missing folders.
      std::filesystem::create_directories((folder.path() / path).parent_path());
      // The temporary stream is closed at the end of the statement, so the text is on disk before
      // anything reads it.
      std::ofstream(folder.path() / path) << text;
    }
    engine::testing::HeadlessWorld world;
    engine::Content content(world.world(), folder.path());
    // When the build list itself is lost there is no scene 0 to load, and asking for it could add
    // a second error to the one being counted.
    if (!content.buildScenes().empty()) engine::SceneManager::LoadScene(0);
    world.Step();
    // Null if the load fails or gives another type.
    const auto town = std::dynamic_pointer_cast<TownConfig>(content.LoadAsset("Config/Town.json", engine::AssetKind::Config));
    const auto crate = engine::Resources::Load<engine::NodeTemplate>("Crate");

    // Counted after all four files have been used, so it also proves that the good ones raise
    // nothing. It must be an ASSERT, because back() on an empty list is undefined.
    ASSERT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_THAT(world.log().entries.back().message, HasSubstr(c.error));
    const auto lost = [&](std::string_view file) { return file == c.file && !c.fileRead; };
    // Node B depends on two files, the build list that names the scene and the scene itself. It is
    // also the node after the faulty one in the layer case, so finding it shows that reading went
    // on.
    EXPECT_EQ(engine::SceneManager::Find("/B") != nullptr, !lost("build.json") && !lost("Scenes/Probe.json"));
    ASSERT_EQ(town != nullptr, !lost("Config/Town.json"));
    // In the out-of-range case the asset exists but its population was rejected, so 3 is expected
    // only when the file was left alone.
    if (town && std::string_view(c.file) != "Config/Town.json") {
      EXPECT_EQ(town->population, 3);
    }
    EXPECT_EQ(crate != nullptr, !lost("Resources/Crate.json"));
  }
}

// The build list's preloaded assets are enabled before any scene asks for them and stay loaded;
// a missing one is one error naming it.
TEST(ContentFiles, PreloadedAssetsAreEnabledAndKept) {
  RegisterTypes();
  engine::testing::TempFolder folder;
  auto files = GoodContent();
  // Config/Gone.json is listed but never written.
  files["build.json"] = R"({"scenes": ["Scenes/Probe.json"], "preloadedAssets": ["Config/Town.json", "Config/Gone.json"]})";
  for (const auto& [path, text] : files) {
    std::filesystem::create_directories((folder.path() / path).parent_path());
    std::ofstream(folder.path() / path) << text;
  }
  engine::testing::HeadlessWorld world;
  engine::Content content(world.world(), folder.path());
  // The list is shared between tests; clearing it here leaves only what PreloadAssets causes.
  Events().clear();
  content.PreloadAssets();
  EXPECT_THAT(Events(), ::testing::Contains(HasSubstr("OnEnable")));
  ASSERT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  EXPECT_THAT(world.log().entries.back().message, HasSubstr("'Config/Gone.json' is missing"));

  // The test holds no pointer to the asset yet, so only the preload can keep it loaded. Fetching
  // town before this call would keep it alive by itself and prove nothing.
  content.UnloadUnusedAssets();
  EXPECT_THAT(Events(), ::testing::Not(::testing::Contains(HasSubstr("OnDisable"))));
  const auto town = std::dynamic_pointer_cast<TownConfig>(content.LoadAsset("Config/Town.json", engine::AssetKind::Config));
  ASSERT_TRUE(town);
  EXPECT_EQ(town->population, 3);
}

}  // namespace
}  // namespace scenetest
