#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Toggle.h"
#include "framework/services/ServiceLocator.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "ui/sound/UISoundTrigger.h"

namespace {

using engine::audio::AudioRuntime;
using Roadmoor::UISoundTrigger;

// Three toggles of one group, each with its trigger. The interface emitter is made to fail
// on play, so every sound that reaches it leaves one error line (the event raising it logs
// what escapes its listener), with the emitter moved to where it played.
class UISoundTriggerTest : public ::testing::Test {
 protected:
  UISoundTriggerTest() {
    sound._emitterConfig = std::make_shared<Roadmoor::SoundService_EmitterConfig>();
    sound._eventConfig = std::make_shared<Roadmoor::SoundService_EventConfig>();
    sound._disableBankLoading = true;
    ui = &world.CreateNode("UI", &sound.node()).AddComponent<engine::audio::SoundEventEmitter>();
    locator.Register(sound);
    bool done = false;
    sound.initFinished += Tarnwick::ServiceLoader::InitEvent::Listener([&done](auto*, bool) { done = true; });
    sound.InitService();
    for (int i = 0; i < 20 && !done; ++i) world.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(sound.UI(), ui);

    auto config = std::make_shared<Roadmoor::UISoundTriggerConfig>();
    config->defaultEvent = "event:/UI/Select";
    config->hoverEnterEvent = "event:/UI/Hover";
    group = &world.CreateNode("Group").AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      engine::Node& node = world.CreateNode("Option", &group->node());
      node.SetLocalPosition({static_cast<float>(i), 0, 0});
      toggles[i] = &node.AddComponent<engine::Toggle>();
      toggles[i]->SetGroup(group);
      node.AddComponent<UISoundTrigger>().config = config;
    }
    toggles[0]->SetIsOnWithoutNotify(true);
    world.Step();  // the triggers subscribe at their first frame start
    AudioRuntime::Instance().FailCall("SoundEventEmitter.Play", engine::audio::Result::ERR_INTERNAL, "UI");
    world.log().Clear();
  }
  ~UISoundTriggerTest() override { AudioRuntime::Instance().ClearFailures(); }
  int Plays() { return world.log().Count(engine::LogLevel::Error); }

  engine::testing::HeadlessWorld world;
  Tarnwick::Services::ServiceLocator& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  Roadmoor::SoundService& sound = world.CreateWith<Roadmoor::SoundService>("Sound");
  engine::audio::SoundEventEmitter* ui = nullptr;
  engine::ToggleGroup* group = nullptr;
  std::array<engine::Toggle*, 3> toggles{};
};

TEST_F(UISoundTriggerTest, EveryToggleWhoseValueChangesPlaysOnceWhereItIs) {
  toggles[2]->Click();  // the first goes off, the third on
  EXPECT_EQ(Plays(), 2);
  EXPECT_EQ(ui->eventPath, "event:/UI/Select");
  EXPECT_EQ(ui->node().position(), toggles[2]->node().position());
  toggles[2]->Click();  // the one that is on stays on: nothing changes, nothing plays
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(Plays(), 2);
  engine::ExecutePointerEvent(toggles[1]->node(), engine::PointerEvent::Enter);
  EXPECT_EQ(ui->eventPath, "event:/UI/Hover");
  engine::ExecutePointerEvent(toggles[1]->node(), engine::PointerEvent::Exit);  // no exit sound set
  EXPECT_EQ(Plays(), 3);
}

TEST_F(UISoundTriggerTest, WithoutTheAudioServiceNothingPlays) {
  engine::Object::Destroy(&sound);
  toggles[1]->Click();
  EXPECT_EQ(Plays(), 0);
  EXPECT_TRUE(toggles[1]->isOn());
}

}  // namespace
