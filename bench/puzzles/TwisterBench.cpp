// A frame of a running radio puzzle: TwisterPuzzle.UpdatePuzzle with the volume sweeping
// (its two pins, its slider and its animator), the stage's nearness into its animator and
// the four radio parameters pushed to the playing broadcast, against the floor: the same sweep step,
// curve reads, clamps and lerps in a plain loop. "allocs" counts heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include <glm/common.hpp>

#include "bench/support/AllocationCounter.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Slider.h"
#include "puzzles/radio/TwisterPuzzle.h"
#include "ride/parameters/ParameterAnimator.h"

namespace {

using engine::Vector3;

// The radio's broadcast, playing as it does once the puzzle starts in a ride.
constexpr const char* TWISTER_BENCH_BANK = R"({"buses": ["bus:/"],
  "events": [{"path": "event:/puzzles/radio/weather_broadcast", "bus": "bus:/",
              "parameters": [{"name": "Channel", "min": 0, "max": 1}, {"name": "Volume", "min": 0, "max": 1},
                             {"name": "Noise", "min": 0, "max": 1}, {"name": "Stage", "min": 0, "max": 4}]}]})";

engine::AnimationCurve TwisterBenchCurve() {
  return engine::AnimationCurve({{0.0f, 0.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
}

void BM_TwisterPuzzleFrame(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  engine::Node& node = world.CreateNode("TwisterRadio");
  node.SetActive(false);
  auto& puzzle = node.AddComponent<Roadmoor::TwisterPuzzle>();
  auto& nearness = world.CreateWith<Roadmoor::ParameterAnimator>("Nearness");
  puzzle.StormLevels = {{TwisterBenchCurve(), TwisterBenchCurve(), &nearness}};
  puzzle.hintTimeout = 1e9f;
  puzzle._radioParamRefs = {{"Channel", 0.0f}, {"Volume", 0.0f}, {"Noise", 0.0f}, {"Stage", 0.0f}};
  puzzle.VolumeSlider = &world.CreateWith<engine::Slider>("VolumeSlider");
  puzzle.volumeAnimator = &world.CreateWith<Roadmoor::ParameterAnimator>("VolumeAnimator");
  for (int i = 0; i < 2; ++i) {
    engine::Node& left = world.CreateNode("Left");
    engine::Node& right = world.CreateNode("Right");
    right.SetLocalPosition({1, 0, 0});
    puzzle.volumePins.push_back({&world.CreateNode("Pin"), &left, &right});
  }
  node.SetActive(true);
  puzzle.StartPuzzle();
  engine::audio::AudioRuntime::Instance().LoadBankFromText("Radio", TWISTER_BENCH_BANK);
  auto& emitter = world.CreateWith<engine::audio::SoundEventEmitter>("Radio");
  emitter.eventPath = "event:/puzzles/radio/weather_broadcast";
  emitter.Play();
  puzzle._actualRadioSoundEmitter = &emitter;
  puzzle.VolumeState = Roadmoor::TwisterPuzzle::RadioState::increasing;
  world.Step();  // one frame time for every step
  puzzle.UpdatePuzzle();
  bench::TimeSteadySteps(state, "allocs", [&] { puzzle.UpdatePuzzle(); });
  benchmark::DoNotOptimize(puzzle.currentVolume);
}
BENCHMARK(BM_TwisterPuzzleFrame);

// The floor: the sweep step, both curve reads, the clamps and the pin lerps in plain values.
void BM_TwisterLerpFloor(benchmark::State& state) {
  const engine::AnimationCurve volumeCurve = TwisterBenchCurve();
  const engine::AnimationCurve channelCurve = TwisterBenchCurve();
  std::array<Vector3, 2> pins{};
  std::array<float, 4> parameters{};
  float volume = 0.5f;
  float direction = 1.0f;
  const float dt = 1.0f / 72.0f;
  bench::TimeSteadySteps(state, "allocs", [&] {
    volume += direction * dt / 5.0f;
    if (volume >= 1.0f || volume <= 0.0f) direction = -direction;
    volume = std::clamp(volume, 0.0f, 1.0f);
    for (Vector3& pin : pins) pin = glm::mix(Vector3(0.0f), Vector3(1, 0, 0), std::clamp(volume, 0.0f, 1.0f));
    const float near = 0.5f * channelCurve.Evaluate(0.5f) + 0.5f * volumeCurve.Evaluate(volume);
    parameters = {0.5f, volume, 0.0f, near};
    benchmark::DoNotOptimize(pins);
    benchmark::DoNotOptimize(parameters);
  });
}
BENCHMARK(BM_TwisterLerpFloor);

}  // namespace
