/*
 * Covers AudioSource in two ways: playing a clip in stepped time, and receiving its clip from
 * content files. The second test writes a small content folder, loads a node template from it and
 * checks the instantiated copy, so type registration, asset references and instantiation all have
 * to work together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/Content.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/engine/app/TempFolder.h"

namespace engine::audio {
namespace {

TEST(AudioSourceTest, PlaysForTheClipsLengthAndRestartsOnPlay) {
  engine::testing::HeadlessWorld w{WorldSettings{.headlessStep = 0.1}};
  auto& source = w.CreateWith<AudioSource>("Box");
  source.Play();  // no clip: nothing
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.playCount(), 0);

  source.clip = std::make_shared<AudioClip>();
  // Not a multiple of the 0.1 s step, so the end falls clearly inside the third step.
  source.clip->length = 0.25f;
  source.Play();
  w.Step(2);
  EXPECT_TRUE(source.isPlaying());
  // Without a restart the next two steps would reach 0.4 s, past the end; with it they reach 0.2
  // s.
  source.Play();  // from its start again
  w.Step(2);
  EXPECT_TRUE(source.isPlaying());
  w.Step(1);
  EXPECT_FALSE(source.isPlaying());
  // Playing with no clip was not counted, but the restart was.
  EXPECT_EQ(source.playCount(), 2);
}

TEST(AudioSourceTest, ASceneFileGivesTheSourceItsClip) {
  // Comes before any content is read, because the JSON below refers to audio types by name.
  RegisterAudioTypes();
  engine::testing::TempFolder folder;
  const auto write = [&](const char* path, const char* text) {
    std::filesystem::create_directories((folder.path() / path).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Content reads it.
    std::ofstream(folder.path() / path) << text;
  };
  write("build.json", R"({"scenes": []})");
  write("Config/Bump.json", R"({"type": "engine.audio.AudioClip", "fields": {"length": 0.25}})");
  // The clip is referenced by its path from the content root, while the template is loaded as
  // "Box", without folder or extension.
  write("Resources/Box.json", R"({"nodes": [{"id": 1, "name": "Box", "components": [
         {"type": "engine.audio.AudioSource", "fields": {"clip": {"asset": "Config/Bump.json"}}}]}]})");
  engine::testing::HeadlessWorld w;
  // Declared after the world and the folder, so it is destroyed before both.
  Content content(w.world(), folder.path());
  const auto box = Resources::Load<NodeTemplate>("Box");
  ASSERT_NE(box, nullptr);
  Node* copy = SceneManager::Instantiate(*box);
  ASSERT_NE(copy, nullptr);
  const auto* source = copy->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->clip, nullptr);
  EXPECT_EQ(source->clip->length, 0.25f);
  EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine::audio
