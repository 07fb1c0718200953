#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine::audio {
namespace {

TEST(AudioSourceTest, PlaysForTheClipsLengthAndRestartsOnPlay) {
  engine::testing::HeadlessWorld w{WorldSettings{.headlessStep = 0.1}};
  auto& source = w.CreateWith<AudioSource>("Box");
  source.Play();  // no clip: nothing
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.playCount(), 0);

  source.clip = std::make_shared<AudioClip>(AudioClip{"Bump", 0.25f});
  source.Play();
  w.Step(2);
  EXPECT_TRUE(source.isPlaying());
  source.Play();  // from its start again
  w.Step(2);
  EXPECT_TRUE(source.isPlaying());
  w.Step(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.playCount(), 2);
}

}  // namespace
}  // namespace engine::audio
