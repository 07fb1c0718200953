/*
 * Runs AudioRuntime inside headless worlds, from loading banks through playing events to tearing
 * the world down. The fixture loads a shared test bank; emitters then play its events, and each
 * step moves running timelines on by 100 ms. Buses, descriptions and instances are handles that
 * can outlive what they refer to, so tests keep some across an unload and check that they turn
 * invalid. Some calls answer with a Result while others throw, and both kinds are covered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/engine/audio/AudioTestBank.h"

namespace engine::audio {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AudioRuntimeTest : public ::testing::Test {
 protected:
  AudioRuntimeTest() { runtime.LoadBankFromText("Test", testing::TEST_BANK); }

  SoundEventEmitter& Emitter(const std::string& event, const std::string& name = "Emitter") {
    auto& emitter = w.CreateWith<SoundEventEmitter>(name);
    emitter.eventPath = event;
    return emitter;
  }
  static int Position(const SoundEventEmitter& emitter) {
    // Starts at −1, which no timeline reports, so a call that fills nothing in shows up as a
    // mismatch.
    int position = -1;
    emitter.Instance().GetTimelinePosition(position);
    return position;
  }

  // Must stay declared before runtime: Instance() gives the runtime of the current world, so that
  // world has to exist first.
  engine::testing::HeadlessWorld w{WorldSettings{.headlessStep = 0.1}};
  AudioRuntime& runtime = AudioRuntime::Instance();
};

TEST_F(AudioRuntimeTest, OneRuntimePerWorldKeptAcrossLoads) {
  EXPECT_TRUE(AudioRuntime::IsInitialized());
  EXPECT_EQ(&AudioRuntime::Instance(), &runtime);
  // Living in the persistent scene is what keeps the runtime across scene loads.
  EXPECT_EQ(runtime.node().scene(), &w.world().persistentScene());
  {
    // While this second world exists, Instance() answers for it, starting with no runtime and then
    // with one that has no banks.
    engine::testing::HeadlessWorld other;
    EXPECT_FALSE(AudioRuntime::IsInitialized());
    EXPECT_FALSE(AudioRuntime::Instance().HasBankLoaded("Test"));
  }
  // Asked through the saved reference: the first world's runtime kept its bank.
  EXPECT_TRUE(runtime.HasBankLoaded("Test"));
}

// A service stopping its sound as its world goes down reaches for the runtime once more.
class StopsSoundOnDestroy : public Component {
 protected:
  void OnDestroy() override { AudioRuntime::Instance(); }
};

TEST(AudioRuntimeTeardownTest, ARuntimeMadeWhileItsWorldIsTornDownIsGoneWithIt) {
  {
    engine::testing::HeadlessWorld dying;
    // Nothing asks for a runtime before the world goes down, so the call in OnDestroy is the one
    // that creates it.
    dying.CreateWith<StopsSoundOnDestroy>("Service");
  }
  engine::testing::HeadlessWorld next;
  // A runtime left over from the dead world would make this true.
  EXPECT_FALSE(AudioRuntime::IsInitialized());
  AudioRuntime::Instance().LoadBankFromText("Test", testing::TEST_BANK);
  EXPECT_TRUE(AudioRuntime::Instance().HasBankLoaded("Test"));
}

TEST_F(AudioRuntimeTest, ABankThatCannotLoadThrowsAndChangesNothing) {
  struct Case {
    const char* name;
    const char* text;
    const char* what;
  };
  // The rows cover a bank name already in use, text cut off midway, an event clash and a global
  // parameter clash. Both clashing descriptions list the new bus:/Extra as well, so a loader that
  // added entries before checking them all would leave that bus behind.
  const Case cases[] = {
      {"Test", "{}", "ERR_INVALID_PARAM: bank 'Test' is already loaded"},
      {"Broken", R"({"buses": ["bus:/Extra"], "events": [)", "ERR_FILE_BAD: the description is not JSON"},
      {"Clash",
       R"({"buses": ["bus:/Extra", "bus:/UI"], "events": [{"path": "event:/ui/hover", "bus": "bus:/UI"}]})",
       "ERR_INVALID_PARAM: event 'event:/ui/hover' is in bank 'Test' already"},
      {"Clash", R"({"buses": ["bus:/Extra"], "globalParameters": [{"name": "CarSpeed"}]})",
       "ERR_INVALID_PARAM: global parameter 'CarSpeed' is in bank 'Test' already"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      runtime.LoadBankFromText(c.name, c.text);
      ADD_FAILURE() << "loaded";
    } catch (const BankLoadException& e) {
      EXPECT_STREQ(e.what(), c.what);
    }
    // Checked after each row: neither the extra bus nor the refused bank may exist.
    EXPECT_THROW((void)runtime.GetBus("bus:/Extra"), NotFoundException);
    Bank bank;
    EXPECT_EQ(runtime.GetBank("bank:/Clash", bank), Result::ERR_EVENT_NOTFOUND);
  }
  EXPECT_THROW(runtime.LoadBank("Missing", false), BankLoadException);  // no bank file
}

TEST_F(AudioRuntimeTest, BanksListTheirBusesAndUnloadingEndsWhatTheyBrought) {
  // The master bus and vca:/Music remain after this bank is unloaded, because the first bank
  // provides them too; bus:/Second and its event go with it.
  runtime.LoadBankFromText("Second", R"({"buses": ["bus:/", "bus:/Second"], "vcas": ["vca:/Music"],
      "events": [{"path": "event:/Second/Loop", "bus": "bus:/Second"}]})");
  Bank bank;
  ASSERT_EQ(runtime.GetBank("bank:/Second", bank), Result::OK);
  int count = 0;
  EXPECT_EQ(bank.GetBusCount(count), Result::OK);
  EXPECT_EQ(count, 2);
  std::vector<Bus> buses;
  ASSERT_EQ(bank.GetBusList(buses), Result::OK);
  std::string path;
  EXPECT_EQ(buses[1].GetPath(path), Result::OK);
  EXPECT_EQ(path, "bus:/Second");

  auto& loop = Emitter("event:/Second/Loop");
  loop.Play();
  // Taken before the unload on purpose, to see that an old handle reports itself invalid.
  const EventDescription description = runtime.GetEventDescription("event:/Second/Loop");
  runtime.UnloadBank("Second");
  EXPECT_FALSE(runtime.HasBankLoaded("Second"));
  EXPECT_FALSE(loop.IsPlaying());
  EXPECT_FALSE(loop.Instance().IsValid());
  EXPECT_FALSE(description.IsValid());
  EXPECT_FALSE(bank.IsValid());
  // A stale handle answers with a code, whereas looking up a missing path on the runtime, as
  // below, throws.
  EXPECT_EQ(buses[1].SetPaused(true), Result::ERR_INVALID_HANDLE);
  EXPECT_TRUE(buses[0].IsValid());  // the master bus is still listed by the first bank
  EXPECT_TRUE(runtime.GetVCA("vca:/Music").IsValid());
  EXPECT_THROW(runtime.UnloadBank("Second"), NotFoundException);
  EXPECT_THROW((void)runtime.GetEventDescription("event:/Second/Loop"), NotFoundException);
}

TEST_F(AudioRuntimeTest, TimelinesRunInRealTimeUntilTheirEndWhileNothingHoldsThem) {
  auto& line = Emitter("event:/VO/Ride1/Line01", "Driver");
  auto& engineSound = Emitter("event:/Car/Engine", "Car");
  auto& hover = Emitter("event:/ui/hover", "UI");
  line.Play();
  engineSound.Play();
  hover.Play();
  engine::Time::SetTimeScale(0.0f);  // a frozen game does not hold the audio
  w.Step(3);
  EXPECT_EQ(Position(line), 300);
  EXPECT_FALSE(hover.IsPlaying());  // 250 ms long
  // Three steps make 300 ms, but the position stops at the event's length.
  EXPECT_EQ(Position(hover), 250);

  const Bus ride = runtime.GetBus("bus:/Ride");
  ASSERT_EQ(ride.SetPaused(true), Result::OK);
  w.Step(2);
  EXPECT_EQ(Position(line), 300);
  EXPECT_EQ(Position(engineSound), 300);  // below the paused bus
  EXPECT_TRUE(line.IsPlaying());
  ASSERT_EQ(ride.SetPaused(false), Result::OK);
  // The bus runs again and only this instance is held, so after one step the line is still at 300
  // while the engine reaches 400.
  ASSERT_EQ(line.Instance().SetPaused(true), Result::OK);
  w.Step();
  EXPECT_EQ(Position(line), 300);
  EXPECT_EQ(Position(engineSound), 400);
  ASSERT_EQ(line.Instance().SetPaused(false), Result::OK);
  // 300 ms plus eight steps would be 1100 ms; the line ends at its length of 1000 and stops
  // playing.
  w.Step(8);
  EXPECT_FALSE(line.IsPlaying());
  EXPECT_EQ(Position(line), 1000);
  EXPECT_TRUE(engineSound.IsPlaying());  // no end
  // The scale was changed through a static call, so it is put back at the end.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioRuntimeTest, StoppingABusStopsWhatPlaysOnItAndBelow) {
  auto& line = Emitter("event:/VO/Ride1/Line01");
  auto& engineSound = Emitter("event:/Car/Engine");
  auto& hover = Emitter("event:/ui/hover");
  for (SoundEventEmitter* e : {&line, &engineSound, &hover}) e->Play();
  // The line and the engine both play below bus:/Ride and hover does not. Even with a fade
  // allowed, the stopped events leave the playing list without a step in between.
  EXPECT_EQ(runtime.GetBus("bus:/Ride").StopAllEvents(StopMode::AllowFadeOut), Result::OK);
  EXPECT_THAT(runtime.PlayingEvents(), ElementsAre("event:/ui/hover"));
  for (SoundEventEmitter* e : {&line, &engineSound}) e->Play();
  EXPECT_EQ(runtime.GetBus("bus:/").StopAllEvents(StopMode::Immediate), Result::OK);
  EXPECT_THAT(runtime.PlayingEvents(), IsEmpty());
}

TEST_F(AudioRuntimeTest, GlobalParametersKeepToTheirRange) {
  // Lies outside the parameter's range, so reading 0 proves the call wrote the value.
  float value = -1;
  EXPECT_EQ(runtime.GetParameterByName("CarSpeed", value), Result::OK);
  EXPECT_EQ(value, 0.0f);
  // Too large a value is accepted and clamped, 250 to 200, and still answers OK.
  EXPECT_EQ(runtime.SetParameterByName("CarSpeed", 250.0f), Result::OK);
  EXPECT_EQ(runtime.GetParameterByName("CarSpeed", value), Result::OK);
  EXPECT_EQ(value, 200.0f);
  EXPECT_EQ(runtime.SetParameterByName("Rain", 1.0f), Result::ERR_EVENT_NOTFOUND);
  EXPECT_EQ(runtime.GetParameterByName("Rain", value), Result::ERR_EVENT_NOTFOUND);
}

TEST_F(AudioRuntimeTest, ACallMadeToFailAnswersItsCodeOrThrowsForItsTargetOnly) {
  // Arms a failure by call name; the optional last argument limits it to one bank or emitter name.
  // The call then fails in its usual way, with a returned code here and an exception for GetVCA
  // and Stop.
  runtime.FailCall("Bank.getBusList", Result::ERR_INTERNAL, "Test");
  runtime.FailCall("AudioRuntime.GetVCA", Result::ERR_INVALID_HANDLE);
  runtime.FailCall("SoundEventEmitter.Stop", Result::ERR_INVALID_HANDLE, "Radio");
  Bank bank;
  ASSERT_EQ(runtime.GetBank("bank:/Test", bank), Result::OK);
  std::vector<Bus> buses;
  EXPECT_EQ(bank.GetBusList(buses), Result::ERR_INTERNAL);
  int count = 0;
  // Another call on the same bank is untouched.
  EXPECT_EQ(bank.GetBusCount(count), Result::OK);
  try {
    (void)runtime.GetVCA("vca:/Master");
    ADD_FAILURE() << "no exception";
  } catch (const AudioException& e) {
    EXPECT_THAT(e.what(), HasSubstr("AudioRuntime.GetVCA failed: ERR_INVALID_HANDLE"));
  }
  // The target is matched against the emitter's name, not its event: both emitters have the same
  // event, and only "Radio" throws.
  EXPECT_THROW(Emitter("event:/ui/hover", "Radio").Stop(), AudioException);
  EXPECT_NO_THROW(Emitter("event:/ui/hover", "Driver").Stop());
  // The same bank handle works again afterwards, so the failure did not damage it.
  runtime.ClearFailures();
  EXPECT_EQ(bank.GetBusList(buses), Result::OK);
  EXPECT_EQ(buses.size(), 4u);
}

}  // namespace
}  // namespace engine::audio
