// The audio calls a ride makes often, on the middleware stand-in: a trigger that restarts an
// emitter's event with two parameters, a named emitter look-up over the service's 10 own
// emitters and 50 registered ones, and the global parameter the car sets every frame;
// against a floor of a bare std::unordered_map<std::string, float> look-up and write, in the
// same binary. Reported per call and as heap allocations per call.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/pause/PauseManager.h"
#include "interaction/AssetRegistrationAccess.h"
#include "interaction/SceneObjectRegistry.h"
#include "presentation/audio/AudioUtils.h"
#include "presentation/audio/RegisteredSoundEmitter.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"

namespace {

using engine::audio::SoundEventEmitter;
using Roadmoor::AudioParameter;
using Roadmoor::SoundService;

// Two benchmarks load this text. The values they set stay within the ranges declared here: RPM
// 2400 of 7000, Load 0.5 of 1, and a CarSpeed that never passes 199.5 of 200.
constexpr const char* BANK = R"({"buses": ["bus:/", "bus:/SFX"],
  "events": [{"path": "event:/SFX/Car/Engine", "bus": "bus:/SFX",
              "parameters": [{"name": "RPM", "min": 0, "max": 7000}, {"name": "Load", "min": 0, "max": 1}]}],
  "globalParameters": [{"name": "CarSpeed", "min": 0, "max": 200}]})";

// Call this after the timed loop, when state.iterations() holds the finished count. With 60
// look-ups an iteration and 1,000 iterations, the allocation difference is divided by 60,000
// calls.
void Report(benchmark::State& state, std::size_t allocationsBefore, double callsPerIteration = 1.0) {
  const double calls = static_cast<double>(state.iterations()) * callsPerIteration;
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocationsBefore) / calls);
  // The library multiplies this value by the iteration count itself, so it takes the calls of one
  // iteration and not the total. The inversion turns calls per second into seconds per call.
  state.counters["per call"] = benchmark::Counter(
      callsPerIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::vector<std::string> Names(const char* prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

void BM_TriggerEventPlayTwoCombinedParameters(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  engine::audio::AudioRuntime::Instance().LoadBankFromText("Car", BANK);
  auto& emitter = world.CreateWith<SoundEventEmitter>("Car");
  const std::vector<AudioParameter> parameters = {{"RPM", 2400.0f}, {"Load", 0.5f}};
  const std::string eventName = "event:/SFX/Car/Engine";
  // One trigger before the count starts, so each timed call finds an emitter that has already been
  // triggered and the cost of the first one stays out of the figures.
  Roadmoor::SoundEventEmitterExtensions::TriggerEvent(&emitter, false, SoundService::EventMode::Play,
                                                      eventName, SoundService::ParameterMode::Combine,
                                                      &parameters);
  const auto allocations = bench::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Roadmoor::SoundEventEmitterExtensions::TriggerEvent(
        &emitter, false, SoundService::EventMode::Play, eventName, SoundService::ParameterMode::Combine,
        &parameters));
  }
  Report(state, allocations);
}
BENCHMARK(BM_TriggerEventPlayTwoCombinedParameters);

void BM_GetEmitterOwnAndRegistered(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  engine::Node& root = world.CreateNode("GameManager");
  auto& live = root.AddComponent<Roadmoor::AssetRegistrationAccess>();
  auto& integrity = root.AddComponent<Roadmoor::AssetRegistrationAccess>();
  // The cast gives the null argument the type PauseManager*, which a bare nullptr would not have.
  // The registry is set up before the registered emitters are added further down.
  Roadmoor::SceneObjectRegistry::Init(static_cast<Roadmoor::PauseManager*>(nullptr), &live, &integrity);

  auto& sound = world.CreateWith<SoundService>("Sound");
  const std::vector<std::string> own = Names("Own", 10);
  const std::vector<std::string> registered = Names("Registered", 50);
  for (const auto& name : own) world.CreateNode(name, &sound.node()).AddComponent<SoundEventEmitter>();
  // The ten child nodes must exist by now, as the service is handed its own node's hierarchy once,
  // here.
  sound.Emitters().AddEmittersFromHierarchy(sound.node());
  for (const auto& name : registered) {
    engine::Node& node = world.CreateNode(name);
    node.AddComponent<SoundEventEmitter>();
    node.AddComponent<Roadmoor::RegisteredSoundEmitter>();
  }
  std::vector<std::string> names = own;
  names.insert(names.end(), registered.begin(), registered.end());
  const Roadmoor::SoundService_EmitterConfig& emitters = sound.Emitters();
  // A look-up that misses could cost less than one that hits, so every name is checked before
  // timing. SkipWithError does not return from the function; it keeps the timed loop from running
  // its body.
  for (const auto& name : names)
    if (!emitters.GetEmitter(name, true)) state.SkipWithError("an emitter is not found");

  const auto allocations = bench::AllocationCount();
  for (auto _ : state) {
    for (const auto& name : names) benchmark::DoNotOptimize(emitters.GetEmitter(name, true));
  }
  // One iteration looks up all 60 names, 10 own and 50 registered, so the figures are an average
  // over both kinds.
  Report(state, allocations, static_cast<double>(names.size()));
}
BENCHMARK(BM_GetEmitterOwnAndRegistered);

void BM_SetGlobalParameter(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  engine::audio::AudioRuntime::Instance().LoadBankFromText("Car", BANK);
  const std::string parameter = "CarSpeed";
  float speed = 0.0f;
  const auto allocations = bench::AllocationCount();
  for (auto _ : state) {
    // The speed climbs by 0.5 to 199.5, then returns to 0, so no two calls in a row pass the same
    // value and the declared range is never left.
    speed = speed > 199.0f ? 0.0f : speed + 0.5f;
    benchmark::DoNotOptimize(Roadmoor::AudioUtils::SetGlobalParameter(parameter, speed));
  }
  Report(state, allocations);
}
BENCHMARK(BM_SetGlobalParameter);

// The floor: one look-up and write in a bare map of 60 names.
void BM_UnorderedMapLookUpAndWriteFloor(benchmark::State& state) {
  std::unordered_map<std::string, float> values;
  const std::vector<std::string> names = Names("Registered", 60);
  for (const auto& name : names) values.emplace(name, 0.0f);
  // The reference stays valid because the vector is not changed after this point.
  const std::string& name = names[37];
  float value = 0.0f;
  const auto allocations = bench::AllocationCount();
  for (auto _ : state) {
    value = value > 199.0f ? 0.0f : value + 0.5f;
    // The result of find is used without a check, which holds only because this name was inserted
    // from the same vector above.
    values.find(name)->second = value;
    // Makes the compiler treat the map as read, so the write cannot be dropped.
    benchmark::DoNotOptimize(values);
  }
  Report(state, allocations);
}
BENCHMARK(BM_UnorderedMapLookUpAndWriteFloor);

}  // namespace
