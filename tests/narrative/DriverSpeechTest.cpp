/*
 * Builds graphs of DriverSpeechNarrativeNode lines on a headless ride and checks them tick by
 * tick. Begin resolves a line's key into its Data: subtitle, voice event, emitter, clips and
 * durations. A line that is entered and neither skipped nor interrupted fires "Start", plays
 * voice, clips and subtitle after its in delay, waits out its duration and out delay and fires
 * "Out". Probes on these outputs write to trace, Tick notes subtitles in shown, and the static
 * LastEnteredNode tells the soft pause whose voice to hold.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "NarrativeTestSupport.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/data/Content.h"
#include "engine/loc/LocalizationPackage.h"
#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "flow/RideRootTypes.h"
#include "framework/services/ServiceLocator.h"
#include "narrative/nodes/DriverSpeechNarrativeNode.h"
#include "narrative/nodes/DriverSpeechNodeComment.h"
#include "narrative/nodes/EndSubSequenceNarrativeNode.h"
#include "narrative/nodes/StartSubSequenceNarrativeNode.h"
#include "presentation/animation/RegisteredCharacterAnimationController.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "tests/presentation/animation/DriverRig.h"
#include "ui/UIManager.h"

namespace Roadmoor::testing {
namespace {

using engine::graph::FlowSignal;
using engine::graph::NodeStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Speech = DriverSpeechNarrativeNode;
using Shown = std::tuple<int, std::string, float>;  // tick, key, seconds

// An event path is "event:/VO/" followed by the line's key, which is how a key finds its voice.
// Lengths are in milliseconds: 4000 gives ride1/line5 its 4 s. Keys such as ride1/short and
// ride1/fifty have no event here, so their subtitle decides how long they last.
constexpr const char* VOICE_BANK = R"({"buses": ["bus:/VO"], "events": [
  {"path": "event:/VO/ride1/line5", "bus": "bus:/VO", "length": 4000},
  {"path": "event:/VO/ride1/line6", "bus": "bus:/VO", "length": 6000},
  {"path": "event:/VO/radio/news", "bus": "bus:/VO", "length": 3000}]})";

// A value source for "Skip".
class BoolSource : public GameGraphNode {
 public:
  bool value = true;

 protected:
  void DeclarePorts() override {
    // The value is read through the lambda when it is asked for, so it can be changed after the
    // graph has begun.
    AddValueOut<bool>("Value", [this] { return value; });
  }
};

// A ride with its root, hub, user interface and driver's rig, the audio service with its
// Driver and Radio emitters over a voice bank, and the terms of the lines below.
class DriverSpeechTest : public ::testing::Test {
 protected:
  // Quarter-second frames: a wait of w seconds is counted down in 4w ticks, then the tick
  // after it advances the phases.
  DriverSpeechTest() : w({.headlessStep = 0.25}) {
    // Languages come before the terms, since setting them drops the terms already present; one
    // case below uses this to empty the package.
    engine::loc::LocalizationPackage::SetLanguages({{"English", "en"}});
    engine::loc::LocalizationPackage::SetCurrentLanguageCode("en");
    for (const auto& [term, text] : std::vector<std::pair<std::string, std::string>>{
             {"ride1/line5.01", "Nice night."},
             {"ride1/line6", "Six seconds of voice."},
             {"ride1/long", "Twenty-five units of text"},
             {"ride1/short", "Short"},
             {"ride1/astral", "Stars \xF0\x9F\x8C\x9F"},  // 6 + a surrogate pair
             {"ride1/fifty", std::string(50, 'a')},
             {"ride1/split1", "Then this."},
             {"ride1/split2", "And this."},
             {"radio/news", "News at nine."},
             {"x", "No ride."}})
      engine::loc::LocalizationPackage::AddTerm(term, {text});
    engine::audio::AudioRuntime::Instance().LoadBankFromText("Voice", VOICE_BANK);

    RegisterRideRootTypes();
    gameConfig = std::dynamic_pointer_cast<GameConfig>(
        content.LoadAsset("Config/Game.json", engine::AssetKind::Config));

    auto& services = w.CreateNode("Services");
    auto& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
    sound = &w.CreateWith<SoundService>("Sound");
    sound->_emitterConfig = std::make_shared<SoundService_EmitterConfig>();
    sound->_eventConfig = std::make_shared<SoundService_EventConfig>();
    sound->softPauser._softPauseSnapshotEvent.clear();
    for (const char* name : {"Driver", "Radio"})
      w.CreateNode(name, &sound->node()).AddComponent<engine::audio::SoundEventEmitter>();
    // Gathers the emitters below the sound node, so both must be attached as children before this
    // call.
    sound->Emitters().AddEmittersFromHierarchy(sound->node());
    locator.Register(*sound);

    auto& rootNode = w.CreateNode("GameManager");
    // Inactive while components are added and references set, so that the ride root and its hub do
    // not come up half wired.
    rootNode.SetActive(false);
    auto& live = rootNode.AddComponent<AssetRegistrationAccess>();
    auto& check = rootNode.AddComponent<AssetRegistrationAccess>();
    w.CreateNode("NarrativeSystemUpdater", &rootNode).AddComponent<NarrativeSystemUpdater>();
    hub = &w.CreateNode("NarrativeSystemManager", &rootNode).AddComponent<NarrativeSystemManager>();
    hub->driverSpeechConfig = config;
    ui = &w.CreateNode("UI", &rootNode).AddComponent<UIManager>();
    ui->screenTextController = &ui->node().AddComponent<UI::UIScreenTextController>();
    auto& root = rootNode.AddComponent<GameManager>();
    root.assetRegistrationAccess = &live;
    root.assetRegistrationAccessIntegrityCheck = &check;
    root.uiManager = ui;
    root.narrativeSystemManager = hub;
    rootNode.SetActive(true);

    auto& rigNode = w.CreateNode("Driver");
    rigNode.SetActive(false);
    AddDriverAnimator(rigNode);
    rig = &rigNode.AddComponent<RegisteredCharacterAnimationController>();
    // Clip names are the key with its slash turned into an underscore, plus _Body or _Face.
    // "Shrug" fits no key and is reached by an override.
    rig->_bodyAnimationClips = {Clip("ride1_line5_Body", 6.0f), Clip("Shrug", 2.0f)};
    rig->_faceAnimationClips = {Clip("ride1_line5_Face", 3.0f)};
    rigNode.SetActive(true);
    w.Step();  // the ride root starts: the registry takes the rig
  }
  // The pointer is static and outlives the fixture, while the graph that owns the node goes with
  // it; without the reset the next test could start with a dangling pointer.
  ~DriverSpeechTest() override { Speech::LastEnteredNode = nullptr; }

  // A line with its outputs probed; the graph begins with Begin().
  Speech& Line(const std::string& key, const std::function<void(Speech&)>& setup = {}) {
    Speech& line = AddConfigured<Speech>(graph, [&](Speech& node) {
      if (setup) setup(node);
    });
    line.GetValueIn<std::string>("Key")->SetValue(key);
    ProbeOutput(graph, line, "Start", trace, key + " start");
    ProbeOutput(graph, line, "Out", trace, key + " out");
    return line;
  }
  // T has to be the port's own type, as the port is fetched by it: a string literal needs
  // Set<std::string> spelled out, and a float port 0.5f rather than 0.5.
  template <class T>
  static void Set(Speech& line, const char* port, T value) {
    line.GetValueIn<T>(port)->SetValue(std::move(value));
  }
  // Steps frames, noting each subtitle shown with the tick that showed it.
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      w.Step();
      ++tick;
      const UI::UIScreenTextController& subtitles = *ui->screenTextController;
      if (subtitles.Count() != shownCount) {
        shownCount = subtitles.Count();
        shown.emplace_back(tick, subtitles.Key(), subtitles.Duration().value_or(0.0f));
      }
    }
  }
  std::string Slot(const std::string& slot) const {
    const auto clip = rig->overrideController()->Get(slot);
    return clip ? clip->name : "";
  }
  engine::audio::SoundEventEmitter& Emitter(const char* name) {
    return *sound->Emitters().GetHierarchyEmitter(name);
  }
  std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const auto& e : w.log().entries)
      if (e.level == engine::LogLevel::Error) lines.push_back(e.message);
    return lines;
  }

  engine::testing::HeadlessWorld w;
  engine::Content content{w.world(), ROADMOOR_TEST_DATA_DIR "/content"};
  std::shared_ptr<GameConfig> gameConfig;  // the current ride names the driver's rig "Driver"
  std::shared_ptr<DriverSpeechConfig> config = std::make_shared<DriverSpeechConfig>();
  SoundService* sound = nullptr;
  NarrativeSystemManager* hub = nullptr;
  UIManager* ui = nullptr;
  RegisteredCharacterAnimationController* rig = nullptr;
  engine::graph::Graph graph{"Ride1"};
  Trace trace;
  std::vector<Shown> shown;
  // Last count seen on the controller. It stays as it is when a test clears shown, or the next
  // tick would note the last subtitle again.
  int shownCount = 0;
  int tick = 0;
};

TEST_F(DriverSpeechTest, DurationsComeFromTheLongestContentOrTheSubtitle) {
  struct Case {
    const char* key;
    bool ignoreVoice, ignoreBody, ignoreFace;
    float total;
  };
  // The longest length that is not ignored wins: 4, 6 and 3 give 6, and without the body clip 4. A
  // line without content lasts 0.1 s per UTF-16 code unit, but at least 1 s: 25 units give 2.5 s,
  // while 8 units give 0.8 s, which SubtitleDuration keeps and TotalDuration raises to 1.
  const std::vector<Case> cases = {
      {"ride1/line5", false, false, false, 6.0f},  // voice 4, body 6, face 3
      {"ride1/line5", false, true, false, 4.0f},   {"ride1/line5", true, true, true, 0.0f},
      {"ride1/long", false, false, false, 2.5f},    // 25 code units, no content
      {"ride1/short", false, false, false, 1.0f},   // 5 code units: the shortest line
      {"ride1/astral", false, false, false, 1.0f},  // 8 code units
      {"ride1/fifty", false, false, false, 5.0f},
  };
  std::vector<Speech*> lines;
  for (const Case& c : cases)
    lines.push_back(&Line(c.key, [&](Speech& n) {
      n.ignoreVoiceLength = c.ignoreVoice;
      n.ignoreBodyLength = c.ignoreBody;
      n.ignoreFacialLength = c.ignoreFace;
    }));
  graph.Begin();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(lines[i]->Data.TotalDuration, cases[i].total);
    EXPECT_TRUE(lines[i]->Data.HasSubtitle);
  }
  EXPECT_NEAR(lines[5]->Data.SubtitleDuration, 0.8f, 1e-6f);
  EXPECT_THAT(Errors(), IsEmpty());

  // Every length ignored: nothing is shown, the line lasts its delays only.
  Enter(*lines[2]);
  Tick(2);
  EXPECT_THAT(trace, ElementsAre("ride1/line5 start", "ride1/line5 out"));
  EXPECT_THAT(shown, IsEmpty());
}

TEST_F(DriverSpeechTest, KeyVariantsGiveTheSubtitleAndTheClipNames) {
  Speech& line = Line("ride1/line5");
  Speech& ride = Line("x");
  Speech& overridden = Line("ride1/line5", [](Speech& n) { n.bodyAnimationClip = "Shrug"; });
  graph.Begin();
  const DriverSpeechData& d = line.Data;
  EXPECT_EQ(d.SubtitleText, "Nice night.");
  EXPECT_EQ(d.SoundEventName, "event:/VO/ride1/line5");
  EXPECT_TRUE(d.HasSoundEvent && d.HasSoundEmitter && d.HasBodyAnimation && d.HasFacialAnimation);
  EXPECT_EQ(d.BodyAnimationName, "ride1_line5_Body");
  EXPECT_EQ(d.FacialAnimationName, "ride1_line5_Face");
  EXPECT_FLOAT_EQ(d.SoundEventDuration, 4.0f);
  EXPECT_EQ(overridden.Data.BodyAnimationName, "Shrug");
  EXPECT_FLOAT_EQ(overridden.Data.TotalDuration, 4.0f);  // voice 4, Shrug 2, face 3

  // A key without a slash yields no event path, but the line still runs on its subtitle: 8 code
  // units, raised to 1 s. It shows on tick 1, counts down on ticks 2 to 5 and leaves on tick 6.
  EXPECT_EQ(ride.Data.SoundEventName, "MALFORMED_LOCA_KEY");
  EXPECT_FALSE(ride.Data.HasSoundEvent);
  EXPECT_FLOAT_EQ(ride.Data.TotalDuration, 1.0f);
  Enter(ride);
  Tick(6);
  EXPECT_THAT(shown, ElementsAre(Shown{1, "x", 1.0f}));
  EXPECT_THAT(trace, ElementsAre("x start", "x out"));
  EXPECT_FALSE(Emitter("Driver").IsPlaying());
}

TEST_F(DriverSpeechTest, ALineWithoutSubtitleLastsItsDelaysWhileItsVoicePlaysOn) {
  engine::loc::LocalizationPackage::SetLanguages({{"English", "en"}});  // no term in any form
  engine::loc::LocalizationPackage::SetCurrentLanguageCode("en");
  Speech& line = Line("ride1/line5");
  // With no subtitle the line does not wait for its 6 s of content: tick 1 starts voice and clips,
  // ticks 2 and 3 count the 0.5 s down and tick 4 leaves.
  Set(line, "OutDelay", 0.5f);
  graph.Begin();
  EXPECT_FALSE(line.Data.HasSubtitle);
  Enter(line);
  Tick(4);  // voice and clips, then the out delay
  EXPECT_THAT(trace, ElementsAre("ride1/line5 start", "ride1/line5 out"));
  EXPECT_THAT(shown, IsEmpty());
  EXPECT_TRUE(Emitter("Driver").IsPlaying());
}

TEST_F(DriverSpeechTest, SplitKeysShowInTurnAtTheirTicks) {
  using Split = Speech::SplitKey;
  struct Case {
    std::vector<Split> splits;
    std::vector<Shown> expected;
    int outTick;
  };
  // A split's number is how long the text before it stays up. In the first case the 5 s line shows
  // for 1 s, split1 for 2 s and split2 for the 2 s left: ticks 1, 6 and 15, out on 24. In the
  // second, 4 s are left when the pre-delay of 4 comes up, so split1 keeps them all: ticks 7 to 22
  // count down and tick 23 leaves.
  const std::vector<Case> cases = {
      {{{1, "ride1/split1"}, {2, "ride1/split2"}},
       {{1, "ride1/fifty", 1}, {6, "ride1/split1", 2}, {15, "ride1/split2", 2}},
       24},
      // A pre-delay not below the time left stops the splitting, later ones too.
      {{{1, "ride1/split1"}, {4, "ride1/split2"}, {0.5f, "ride1/short"}},
       {{1, "ride1/fifty", 1}, {6, "ride1/split1", 4}},
       23},
  };
  for (const Case& c : cases) {
    engine::graph::Graph g{"Ride1"};
    Trace t;
    auto& line = AddConfigured<Speech>(g, [](Speech&) {});
    Set<std::string>(line, "Key", "ride1/fifty");
    Set(line, "Split Keys", c.splits);
    ProbeOutput(g, line, "Out", t, "out");
    g.Begin();
    shown.clear();
    // The tick counter runs on across the cases; this start is taken off below, so that expected
    // ticks count from the entry.
    const int start = tick;
    Enter(line);
    int outTick = 0;
    for (int i = 1; i <= 30 && !outTick; ++i) {
      Tick();
      if (!t.empty()) outTick = i;
    }
    for (auto& s : shown) std::get<0>(s) -= start;
    EXPECT_EQ(shown, c.expected);
    EXPECT_EQ(outTick, c.outTick);
  }
}

TEST_F(DriverSpeechTest, OverrideEndsTheSubtitleAndStopsTheVoice) {
  Speech& line = Line("ride1/line6");
  // The override shortens the running line, not TotalDuration, which stays 6 s. The voice starts
  // on tick 1, ticks 2 to 9 count down the 2 s, and tick 10 stops the voice and fires Out.
  Set(line, "Override Max Duration", 2.0f);
  graph.Begin();
  EXPECT_FLOAT_EQ(line.Data.TotalDuration, 6.0f);
  Enter(line);
  Tick();
  EXPECT_TRUE(Emitter("Driver").IsPlaying());
  EXPECT_THAT(shown, ElementsAre(Shown{1, "ride1/line6", 2.0f}));
  Tick(8);
  EXPECT_TRUE(Emitter("Driver").IsPlaying());
  Tick();
  EXPECT_FALSE(Emitter("Driver").IsPlaying());
  EXPECT_THAT(trace, ElementsAre("ride1/line6 start", "ride1/line6 out"));
}

TEST_F(DriverSpeechTest, VoiceAndClipsStartAfterTheInDelayAndPlayOnAfterOut) {
  Speech& line = Line("ride1/line5");
  Set(line, "InDelay", 0.5f);
  graph.Begin();
  Enter(line);
  EXPECT_EQ(line.Status(), NodeStatus::Running);
  EXPECT_EQ(Speech::LastEnteredNode, &line);
  // The in delay of 0.5 s takes ticks 1 and 2, tick 3 moves on to the next phase and tick 4 starts
  // voice and clips. The 6 s then take ticks 5 to 28, so Out comes on tick 29.
  Tick(3);
  EXPECT_FALSE(Emitter("Driver").IsPlaying());
  Tick();  // the fourth tick
  EXPECT_TRUE(Emitter("Driver").IsPlaying());
  EXPECT_EQ(line.Data.SoundEventEmitter.Get(), &Emitter("Driver"));
  EXPECT_EQ(Slot(rig->_bodyTriggeredStateAnimation), "ride1_line5_Body");
  EXPECT_EQ(Slot(rig->_faceTriggeredStateAnimation), "ride1_line5_Face");
  Tick(24);
  EXPECT_THAT(trace, ElementsAre("ride1/line5 start"));
  Tick();  // the 6 s of the body clip, then one tick
  EXPECT_THAT(trace, ElementsAre("ride1/line5 start", "ride1/line5 out"));
  EXPECT_EQ(line.Status(), NodeStatus::Resting);
  EXPECT_EQ(Speech::LastEnteredNode, nullptr);
}

TEST_F(DriverSpeechTest, RadioLinesHaveNoRigAndSubtitleOnlyLinesNoVoice) {
  Speech& radio = Line("radio/news");
  // The speech type picks the emitter. A radio line has no driver, so it gets neither a driver
  // name nor a character controller.
  Set(radio, "Type", Speech::SpeechType::Radio);
  Speech& quiet = Line("ride1/line5", [](Speech& n) { n.subtitleOnly = true; });
  graph.Begin();
  EXPECT_EQ(radio.Data.SoundEmitterName, "Radio");
  EXPECT_FALSE(radio.Data._characterController);
  EXPECT_TRUE(radio.Data.driverName.empty());
  Enter(radio);
  Enter(quiet);
  Tick();
  EXPECT_TRUE(Emitter("Radio").IsPlaying());
  EXPECT_FALSE(Emitter("Driver").IsPlaying());
}

TEST_F(DriverSpeechTest, ASkippedLineLeavesAtOnceAndTouchesNothing) {
  // This line has no voice in the bank. It is running when the skipped one is entered, so
  // LastEnteredNode has a value to keep, and a playing Driver emitter could come from the skipped
  // line alone.
  Speech& before = Line("ride1/short");
  Speech& line = Line("ride1/line5");
  auto& source = graph.AddNode<BoolSource>();
  engine::graph::Graph::Connect(*source.GetValueOut("Value"), *line.GetValueIn("Skip"));
  graph.Begin();
  Enter(before);
  Enter(line);
  EXPECT_THAT(trace, ElementsAre("ride1/short start", "ride1/line5 out"));
  EXPECT_EQ(line.Status(), NodeStatus::Resting);
  EXPECT_EQ(Speech::LastEnteredNode, &before);
  EXPECT_FALSE(line.IsUpdating());
  Tick(3);
  EXPECT_FALSE(Emitter("Driver").IsPlaying());

  // Skip set but not true: the line plays.
  source.value = false;
  Enter(line);
  EXPECT_EQ(line.Status(), NodeStatus::Running);
}

TEST_F(DriverSpeechTest, SubSequencesTakeTheEntryAndTheExit) {
  Speech& line = Line("ride1/short");
  graph.Begin();
  int answers = 0;
  auto request = [&] {
    // Counts the requests that were granted; a request stays pending until a line offers its entry
    // or its exit.
    hub->RequestInterruption(1,
                             NarrativeInterruptionHandler::AnswerCallback([&](bool ok) { answers += ok; }));
  };
  request();
  Enter(line);
  EXPECT_EQ(answers, 1);
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_FALSE(line.IsUpdating());
  Tick(3);
  EXPECT_THAT(shown, IsEmpty());
  // The end of the sub-sequence resumes the held entry within this call: Start fires without a
  // second Enter and without a frame.
  hub->SignalSequenceFinished();
  EXPECT_THAT(trace, ElementsAre("ride1/short start"));
  EXPECT_EQ(line.Status(), NodeStatus::Running);

  request();
  // Tick 1 shows the subtitle, ticks 2 to 5 count down 1 s and tick 6 leaves. The granted exit
  // holds Out back until the sequence is reported as finished.
  Tick(6);  // shows for 1 s, then leaves: the exit offer is taken
  EXPECT_EQ(answers, 2);
  EXPECT_THAT(trace, ElementsAre("ride1/short start"));
  EXPECT_FALSE(line.IsUpdating());
  hub->SignalSequenceFinished();
  EXPECT_THAT(trace, ElementsAre("ride1/short start", "ride1/short out"));
  EXPECT_EQ(line.Status(), NodeStatus::Resting);

  // Without the entry flag the pending request waits for the exit.
  line.isInterruptableEntry = false;
  request();
  Enter(line);
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(line.Status(), NodeStatus::Running);
}

// A sub-sequence set off by its node takes the line's entry; the line starts only when the
// sub-sequence's end resumes it.
TEST_F(DriverSpeechTest, ALineWhoseEntryASubSequenceTookStartsWhenTheSubSequenceEnds) {
  Speech& line = Line("ride1/short");
  auto& start = graph.AddNode<StartSubSequenceNarrativeNode>();
  ProbeOutput(graph, start, "Finish", trace, "sub-sequence");
  auto& end = graph.AddNode<EndSubSequenceNarrativeNode>();
  graph.Begin();
  // Entered ahead of the line, so that the sub-sequence is already waiting when the line offers
  // its entry.
  Enter(start);
  Enter(line);
  EXPECT_THAT(trace, ElementsAre("sub-sequence"));
  Tick(3);
  EXPECT_FALSE(line.IsUpdating());
  EXPECT_THAT(shown, IsEmpty());
  Enter(end);
  EXPECT_THAT(trace, ElementsAre("sub-sequence", "ride1/short start"));
  EXPECT_TRUE(line.IsUpdating());
  Tick(3);
  EXPECT_THAT(shown, Not(IsEmpty()));
}

TEST_F(DriverSpeechTest, ASoftPauseHoldsTheVoiceOfTheLineEnteredLast) {
  Speech& line = Line("ride1/line6");
  graph.Begin();
  Enter(line);
  Tick(2);
  auto& driver = Emitter("Driver");
  int before = -1, after = -1;
  driver.Instance().GetTimelinePosition(before);
  EXPECT_GT(before, 0);
  sound->softPauser.OnPause();
  w.Step(3);  // the voice is held while frames pass
  driver.Instance().GetTimelinePosition(after);
  EXPECT_EQ(after, before);
  sound->softPauser.OnResume();
  w.Step();
  driver.Instance().GetTimelinePosition(after);
  EXPECT_GT(after, before);
  EXPECT_TRUE(driver.IsPlaying());
}

TEST_F(DriverSpeechTest, AParallelLineThatEndsLeavesTheLaterOneEnteredLast) {
  Speech& shortLine = Line("ride1/short");
  Speech& longLine = Line("ride1/line6");
  graph.Begin();
  Enter(shortLine);
  Enter(longLine);
  // The short line leaves on tick 6. Its exit must leave LastEnteredNode alone, as a later line
  // has taken that place; clearing it would leave the pauser without a line whose voice to hold.
  Tick(6);
  ASSERT_THAT(trace, ElementsAre("ride1/short start", "ride1/line6 start", "ride1/short out"));
  EXPECT_EQ(Speech::LastEnteredNode, &longLine);
  EXPECT_EQ(sound->softPauser.LastDriverSpeechEmitter(), nullptr);  // nothing remembered yet
  sound->softPauser.OnPause();
  EXPECT_EQ(sound->softPauser.LastDriverSpeechEmitter(), &Emitter("Driver"));
  sound->softPauser.OnResume();
}

TEST_F(DriverSpeechTest, AFlowLoopingOutBackIntoTheLinePlaysItAgain) {
  Speech& line = Line("ride1/short");
  // Out runs straight back into In, so tick 6 records both the exit and the next start. The exit
  // has to clear LastEnteredNode before it fires Out, since clearing it afterwards would wipe what
  // the new entry set.
  engine::graph::Graph::Connect(*line.GetFlowOut("Out"), *line.GetFlowIn("In"));
  graph.Begin();
  Enter(line);
  Tick(6);
  EXPECT_THAT(trace, ElementsAre("ride1/short start", "ride1/short out", "ride1/short start"));
  EXPECT_TRUE(line.IsUpdating());
  EXPECT_EQ(Speech::LastEnteredNode, &line);
  Tick(6);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "ride1/short start"), 3);
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(DriverSpeechTest, WithoutAConfigurationLinesTakeTheDefaultsAfterOneError) {
  // Removed before Begin, where the lines look for it. Two lines share one error, and without the
  // configuration the second finds neither an emitter nor a rig.
  hub->driverSpeechConfig = nullptr;
  Speech& a = Line("ride1/short");
  Speech& b = Line("ride1/line5");
  graph.Begin();
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], ::testing::HasSubstr("No DriverSpeechConfig"));
  EXPECT_FLOAT_EQ(a.Data.TotalDuration, 1.0f);
  EXPECT_FALSE(b.Data.HasSoundEmitter);
  EXPECT_FALSE(b.Data._characterController);
  EXPECT_FLOAT_EQ(b.Data.TotalDuration, 4.0f);  // the voice alone, played nowhere
  Enter(b);
  // Tick 1, then 16 ticks for the 4 s of the voice, then the tick that leaves: 18. The length
  // counts although there is no emitter to play it.
  Tick(18);
  EXPECT_THAT(trace, ElementsAre("ride1/line5 start", "ride1/line5 out"));
}

TEST_F(DriverSpeechTest, ANewRigResolvesDriverLinesAgainAtEntry) {
  Speech& line = Line("ride1/line5");
  graph.Begin();
  ASSERT_EQ(line.Data._characterController.Get(), rig);
  // The fixture's rig pointer must not be used after this. Begin resolved the line against the old
  // rig, so the entry has to resolve it again. The new rig has a body clip of 1 s and no face
  // clip, which leaves the 4 s voice as the longest.
  engine::Object::Destroy(&rig->node());
  w.Step();
  auto& rigNode = w.CreateNode("Driver");
  rigNode.SetActive(false);
  AddDriverAnimator(rigNode);
  auto& newRig = rigNode.AddComponent<RegisteredCharacterAnimationController>();
  newRig._bodyAnimationClips = {Clip("ride1_line5_Body", 1.0f)};
  rigNode.SetActive(true);
  Enter(line);
  EXPECT_EQ(line.Data._characterController.Get(), &newRig);
  EXPECT_FALSE(line.Data.HasFacialAnimation);
  EXPECT_FLOAT_EQ(line.Data.TotalDuration, 4.0f);
}

TEST_F(DriverSpeechTest, CommentNamesTheTextsAndTheMarks) {
  // Replaces the fixture's terms. A term's texts follow the order of the languages, English first,
  // so ride1/german exists but has no English text; that is reported differently from a key with
  // no term at all.
  engine::loc::LocalizationPackage::SetLanguages({{"English", "en"}, {"Deutsch", "de"}});
  engine::loc::LocalizationPackage::SetCurrentLanguageCode("en");
  engine::loc::LocalizationPackage::AddTerm("ride1/line1", {"Hello.", "Hallo."});
  engine::loc::LocalizationPackage::AddTerm("ride1/german", {"", "Nur deutsch."});
  struct Case {
    const char* key;
    std::function<void(Speech&)> setup;
    const char* comment;
  };
  // The line's own text comes first, then one line per split key, then the sections that apply. An
  // override of the body clip alone brings both override headings, the facial one empty, and a
  // part that is not marked shows as a dash.
  const std::vector<Case> cases = {
      {"ride1/line1", {}, "\"Hello.\""},
      {"ride1/german", {}, "[ERROR] key 'ride1/german' not found!"},
      {"ride1/none", {}, "[ERROR] key 'ride1/none' cannot be validated!"},
      {"ride1/line1",
       [](Speech& n) {
         n.GetValueIn<std::vector<Speech::SplitKey>>("Split Keys")
             ->SetValue({{1, "ride1/line1"}, {2, "ride1/nope"}});
       },
       "\"Hello.\"\n\"Hello.\"\n[ERROR] key 'ride1/nope' cannot be validated!"},
      {"ride1/line1",
       [](Speech& n) {
         n.bodyAnimationClip = "Wave";
         n.ignoreVoiceLength = n.ignoreFacialLength = true;
         n.isInterruptableEntry = false;
       },
       "\"Hello.\"\n\n[Overwrite Body]\nWave\n\n[Overwrite Facial] \n\n[Ignore Length]\nVoice/-/Face\n\n"
       "[No Interrupt]\nEntry/-"},
      {"ride1/line1", [](Speech& n) { n.isInterruptableExit = false; },
       "\"Hello.\"\n\n[No Interrupt]\n-/Exit"},
  };
  // The graph is not begun here, so the comment cannot rely on Data that Begin would have
  // resolved.
  for (const Case& c : cases) {
    Speech& line = Line(c.key);
    if (c.setup) c.setup(line);
    EXPECT_EQ(DriverSpeechNodeComment::GenerateComment(line), c.comment) << c.key;
  }
}

}  // namespace
}  // namespace Roadmoor::testing
