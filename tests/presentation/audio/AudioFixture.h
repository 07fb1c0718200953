#pragma once
// A world for the audio tests: the fixture banks below audio/content (Master: the master,
// interface and music buses, the four volume channels, interface sounds and snapshots;
// Ride: the ride buses, ambience, engine and voice lines; Extra; Broken, which fails to load)
// and the audio service on "Sound" with the emitters Music, Ambience, UI, PauseSnapshot and
// Driver below it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/data/Content.h"
#include "engine/testing/HeadlessWorld.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"

namespace Roadmoor::testing {

using engine::audio::SoundEventEmitter;

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    for (const char* name : {"Music", "Ambience", "UI", "PauseSnapshot", "Driver"}) AddEmitter(name);
  }

  SoundEventEmitter& AddEmitter(const std::string& name, engine::Node* parent = nullptr) {
    return w.CreateNode(name, parent ? parent : &sound.node()).AddComponent<SoundEventEmitter>();
  }
  // Runs the service's start-up to its end with these preloaded banks.
  void StartUp(std::vector<std::string> banks = {"Master"}) {
    sound._preloadedBanks = std::move(banks);
    bool done = false;
    sound.initFinished += Tarnwick::ServiceLoader::InitEvent::Listener([&done](auto*, bool) { done = true; });
    sound.InitService();
    for (int i = 0; i < 20 && !done; ++i) w.Step();
    ASSERT_TRUE(done);
  }
  static engine::audio::AudioRuntime& Runtime() { return engine::audio::AudioRuntime::Instance(); }
  static std::vector<std::string> Playing() { return Runtime().PlayingEvents(); }
  static bool Paused(const char* bus) {
    bool paused = false;
    EXPECT_EQ(Runtime().GetBus(bus).GetPaused(paused), engine::audio::Result::OK) << bus;
    return paused;
  }
  // The error lines logged so far, without the caller tag in front.
  std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const auto& entry : w.log().entries) {
      if (entry.level != engine::LogLevel::Error) continue;
      const std::size_t tag = entry.message.find("</b> ");
      lines.push_back(tag == std::string::npos ? entry.message : entry.message.substr(tag + 5));
    }
    return lines;
  }

  engine::testing::HeadlessWorld w;
  engine::Content content{w.world(), ROADMOOR_TEST_DATA_DIR "/audio/content"};
  SoundService& sound = w.CreateWith<SoundService>("Sound");
};

}  // namespace Roadmoor::testing
