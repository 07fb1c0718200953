/*
 * Drives a SoundEventEmitter in a headless world against the shared test bank and reads the
 * results back through the emitter's EventInstance and the AudioRuntime. The tests follow one
 * instance through play, restart, stop, a change of event path and the destruction of its node.
 * Handles copied before such a step show whether the old instance lived on.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/engine/audio/AudioTestBank.h"

namespace engine::audio {
namespace {

// The members w and emitter are built before the constructor body runs, so the emitter exists
// before the bank is loaded; the bank only has to be there by the first Play.
class SoundEventEmitterTest : public ::testing::Test {
 protected:
  SoundEventEmitterTest() {
    AudioRuntime::Instance().LoadBankFromText("Test", testing::TEST_BANK);
    emitter.eventPath = "event:/Car/Engine";
  }
  float Value(const char* name) const {
    // -1 lies below every parameter range of the test bank, so a read that writes nothing cannot
    // pass for a real value.
    float value = -1;
    emitter.Instance().GetParameterByName(name, value);
    return value;
  }
  int Position() const {
    int position = -1;
    emitter.Instance().GetTimelinePosition(position);
    return position;
  }

  engine::testing::HeadlessWorld w{WorldSettings{.headlessStep = 0.1}};
  SoundEventEmitter& emitter = w.CreateWith<SoundEventEmitter>("Car");
};

TEST_F(SoundEventEmitterTest, PlayRestartsTheSameInstanceWithTheListedParameters) {
  emitter.parameters = {{"RPM", 9000.0f}, {"Unknown", 1.0f}};
  emitter.Play();
  EXPECT_TRUE(emitter.IsPlaying());
  EXPECT_EQ(Value("RPM"), 8000.0f);  // kept in range
  EXPECT_EQ(Value("Load"), 0.0f);
  w.Step(2);
  // Pausing through this copy and finding the emitter's instance paused after the next Play proves
  // that Play restarted the instance instead of making a new one.
  const EventInstance first = emitter.Instance();
  ASSERT_EQ(first.SetPaused(true), Result::OK);
  emitter.parameters.clear();
  emitter.Play();
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(Value("RPM"), 800.0f);  // back to its start value
  bool paused = false;
  EXPECT_EQ(emitter.Instance().GetPaused(paused), Result::OK);
  EXPECT_TRUE(paused);  // the same instance, still paused

  emitter.Stop();
  EXPECT_FALSE(emitter.IsPlaying());
  // Stop keeps the instance; it is the Play with another path below that ends it.
  EXPECT_TRUE(emitter.Instance().IsValid());
  emitter.eventPath = "event:/ui/hover";
  emitter.Play();
  EXPECT_FALSE(first.IsValid());
  EXPECT_TRUE(emitter.IsPlaying());
  EXPECT_EQ(AudioRuntime::Instance().PlayingEvents(), std::vector<std::string>{"event:/ui/hover"});

  emitter.eventPath = "event:/Missing";
  emitter.Play();
  EXPECT_FALSE(emitter.IsPlaying());
  EXPECT_FALSE(emitter.Instance().IsValid());
}

TEST_F(SoundEventEmitterTest, SetParameterListsTheValueAndRefusesOneTheEventLacks) {
  emitter.Play();
  emitter.SetParameter("Load", 0.5f);
  EXPECT_EQ(Value("Load"), 0.5f);
  emitter.SetParameter("Load", 0.25f);
  ASSERT_EQ(emitter.parameters.size(), 1u);
  EXPECT_EQ(emitter.parameters[0], (ParamRef{"Load", 0.25f}));
  EXPECT_THROW(emitter.SetParameter("Gear", 2.0f), NotFoundException);
  EXPECT_EQ(emitter.parameters.size(), 1u);

  emitter.eventPath = "event:/Missing";  // no bank has it: nothing to refuse
  EXPECT_NO_THROW(emitter.SetParameter("Gear", 2.0f));
  EXPECT_EQ(emitter.parameters.size(), 2u);
}

TEST_F(SoundEventEmitterTest, ADestroyedEmitterEndsItsInstance) {
  emitter.Play();
  const EventInstance instance = emitter.Instance();
  Object::Destroy(&emitter.node());
  EXPECT_FALSE(instance.IsValid());
  EXPECT_TRUE(AudioRuntime::Instance().PlayingEvents().empty());
}

}  // namespace
}  // namespace engine::audio
