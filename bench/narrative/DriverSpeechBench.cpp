// Spoken lines: a graph start that resolves 500 lines (their term variants, voice events and
// lengths, emitters), against the same term, event and emitter look-ups made directly on the
// localisation package, the audio middleware and the emitter map, with the subtitle and event
// path texts each line keeps; and a ride frame with 50 lines counting
// down their subtitles, against 50 plain countdowns ticked by the same hub in the same
// frame. Reported per line, and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Time.h"
#include "engine/graph/Graph.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "narrative/nodes/DriverSpeechNarrativeNode.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"

namespace {

using Roadmoor::DriverSpeechNarrativeNode;

constexpr int GRAPH_LINES = 500;
constexpr int RUNNING_LINES = 50;

std::string Key(int i) { return "Ride1/Line" + std::to_string(i); }
std::string EventPath(int i) { return "event:/VO/" + Key(i); }

// The terms, the voice bank, the audio service with its Driver emitter, and the hub.
struct SpeechRide {
  SpeechRide() {
    engine::Log::SetStderrEnabled(false);
    engine::loc::LocalizationPackage::SetLanguages({{"English", "en"}});
    engine::loc::LocalizationPackage::SetCurrentLanguageCode("en");
    std::string bank = R"({"buses": ["bus:/VO"], "events": [)";
    for (int i = 0; i < GRAPH_LINES; ++i) {
      engine::loc::LocalizationPackage::AddTerm(Key(i), {"A line the driver says on the way."});
      bank.append(i ? "," : "").append(R"({"path": ")").append(EventPath(i));
      bank.append(R"(", "bus": "bus:/VO", "length": 3000})");
    }
    bank.append("]}");
    engine::audio::AudioRuntime::Instance().LoadBankFromText("Voice", bank);
    auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Services");
    sound = &world.CreateWith<Roadmoor::SoundService>("Sound");
    sound->_emitterConfig = std::make_shared<Roadmoor::SoundService_EmitterConfig>();
    sound->_eventConfig = std::make_shared<Roadmoor::SoundService_EventConfig>();
    world.CreateNode("Driver", &sound->node()).AddComponent<engine::audio::SoundEventEmitter>();
    sound->Emitters().AddEmittersFromHierarchy(sound->node());
    locator.Register(*sound);
    world.CreateWith<Roadmoor::NarrativeSystemUpdater>("NarrativeSystemUpdater");
    hub = &world.CreateWith<Roadmoor::NarrativeSystemManager>("NarrativeSystemManager");
    hub->driverSpeechConfig = std::make_shared<Roadmoor::DriverSpeechConfig>();
    Roadmoor::RideRoot::Install({[this] { return hub; }, [] { return std::string("Ride1"); }});
  }
  ~SpeechRide() { Roadmoor::RideRoot::Uninstall(); }

  DriverSpeechNarrativeNode& AddLine(int i) {
    auto& line = graph.AddNode<DriverSpeechNarrativeNode>();
    line.GetValueIn<std::string>("Key")->SetValue(Key(i));
    return line;
  }

  engine::testing::HeadlessWorld world;
  Roadmoor::SoundService* sound = nullptr;
  Roadmoor::NarrativeSystemManager* hub = nullptr;
  engine::graph::Graph graph{"Ride1"};
};

void PerLine(benchmark::State& state, int lines) {
  state.counters["per line"] =
      benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor of a graph start: each line's term, its voice event's existence and length, and
// its emitter, asked of the stand-ins directly.
void BM_SpeechLookupsFloor(benchmark::State& state) {
  SpeechRide ride;
  std::vector<std::string> keys;
  for (int i = 0; i < GRAPH_LINES; ++i) keys.push_back(Key(i));
  auto& runtime = engine::audio::AudioRuntime::Instance();
  for (auto _ : state) {
    for (int i = 0; i < GRAPH_LINES; ++i) {
      // The subtitle and the event path are texts a line keeps, made anew as a line makes them.
      std::string translation;
      benchmark::DoNotOptimize(
          engine::loc::LocalizationPackage::TryGetTranslation(keys[i], translation, true));
      const std::string path = "event:/VO/" + keys[i];
      benchmark::DoNotOptimize(runtime.GetEventDescription(path).IsValid());
      int length = 0;
      benchmark::DoNotOptimize(runtime.GetEventDescription(path).GetLength(length));
      benchmark::DoNotOptimize(ride.sound->Emitters().GetEmitter("Driver", true));
    }
  }
  PerLine(state, GRAPH_LINES);
}
BENCHMARK(BM_SpeechLookupsFloor)->Unit(benchmark::kMicrosecond);

void BM_SpeechGraphStart(benchmark::State& state) {
  SpeechRide ride;
  std::vector<DriverSpeechNarrativeNode*> lines;
  for (int i = 0; i < GRAPH_LINES; ++i) lines.push_back(&ride.AddLine(i));
  for (auto _ : state) {
    for (auto* line : lines) {
      line->Data.IsInitialized = false;
      line->OnGraphBegin();
    }
  }
  PerLine(state, GRAPH_LINES);
}
BENCHMARK(BM_SpeechGraphStart)->Unit(benchmark::kMicrosecond);

// A subtitle wait as the floor counts it down, ticked by the narrative hub.
struct Countdown {
  float wait = 1e6f;
  void Tick() {
    if (wait > 0) {
      wait -= engine::Time::deltaTime();
      return;
    }
    wait = 1e6f;
  }
};

void BM_CountdownFrameFloor(benchmark::State& state) {
  SpeechRide ride;
  std::vector<Countdown> countdowns(RUNNING_LINES);
  auto* updater = Roadmoor::NarrativeSystemUpdater::Instance();
  for (auto& c : countdowns) updater->StartUpdating(Roadmoor::UpdateAction(&c, &Countdown::Tick));
  ride.world.Step(2);
  bench::TimeSteadySteps(state, "allocs/frame", [&] { ride.world.Step(); });
  PerLine(state, RUNNING_LINES);
}
BENCHMARK(BM_CountdownFrameFloor);

void BM_SpeechFrame(benchmark::State& state) {
  SpeechRide ride;
  std::vector<DriverSpeechNarrativeNode*> lines;
  for (int i = 0; i < RUNNING_LINES; ++i) {
    auto& line = ride.AddLine(i);
    line.GetValueIn<float>("Override Max Duration")->SetValue(1e6f);  // the subtitle outlasts the run
    lines.push_back(&line);
  }
  ride.graph.Begin();
  for (auto* line : lines) line->GetFlowIn("In")->Call({});
  ride.world.Step(2);  // the voices start, the subtitles show
  bench::TimeSteadySteps(state, "allocs/frame", [&] { ride.world.Step(); });
  PerLine(state, RUNNING_LINES);
}
BENCHMARK(BM_SpeechFrame);

}  // namespace
