// A frame in which 50 interactables track their clips, each with a two-state extension of two
// synced entries (its own clip stopped, replayed, sought, sampled and frozen, and a sound
// parameter set, every frame), plus 500 distance updates, against a world with the same
// clips and emitters whose frame makes the same calls in a plain loop. Items are extension
// entries; allocations per frame are reported as a counter.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "framework/updates/Hubs.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/extensions/InteractableExtensionState.h"
#include "presentation/audio/RegisteredSoundEmitter.h"

namespace {

// Two benchmarks build the same bank, update hub, ride root and entry clips, then hand one frame
// each to MeasureSteadyFrames. The floor copies a tracked clip's progress to its two entries by
// hand, while the other lets world.Frame() drive the interactables and their extensions. Both run
// inside a live engine::World, so the engine's own frame cost is in both figures and their
// difference is the cost of the interactable code. Everything a frame touches is set up before
// measuring starts.
constexpr int INTERACTABLES = 50;
constexpr int ENTRIES = 2;
constexpr int DISTANCE_CALLS = 500;
// The event path and the parameter name are repeated as literals in MakeEntry, in the floor loop
// and in the extension entries, so a change here has to be made there too.
constexpr const char* BANK = R"({"buses": ["bus:/"],
  "events": [{"path": "event:/bench/crank", "bus": "bus:/", "parameters": [{"name": "Progress"}]}]})";

// The length of 1.0e6 keeps a clip from ending while frames are measured; a short clip would
// finish and leave nothing to track.
engine::AnimationClipPtr LongClip(std::string name) {
  return std::make_shared<engine::AnimationClip>(std::move(name), 1.0e6f, engine::WrapMode::Default, true);
}

// One extension entry's clip and emitter, on a node of their own.
struct EntryParts {
  engine::Animation* animation;
  engine::AnimationClipPtr clip;
  engine::audio::SoundEventEmitter* emitter;
  Roadmoor::RegisteredSoundEmitter* registered;
};

// The clip is returned but not added to the Animation here: the floor adds it itself, while the
// other benchmark passes it to the extension entry as animationClip.
EntryParts MakeEntry(const std::string& name) {
  engine::Node& node = engine::Node::Create(name);
  EntryParts parts{&node.AddComponent<engine::Animation>(), LongClip(name), nullptr, nullptr};
  parts.animation->playAutomatically = false;
  parts.emitter = &node.AddComponent<engine::audio::SoundEventEmitter>();
  parts.emitter->eventPath = "event:/bench/crank";
  parts.registered = &node.AddComponent<Roadmoor::RegisteredSoundEmitter>();
  return parts;
}

// The node stays inactive until both access pointers are assigned, so the GameManager is first
// activated with its wiring complete.
void MakeRideRoot() {
  engine::Node& node = engine::Node::Create("GameManager");
  node.SetActive(false);
  auto& live = node.AddComponent<Roadmoor::AssetRegistrationAccess>();
  auto& integrity = node.AddComponent<Roadmoor::AssetRegistrationAccess>();
  auto& root = node.AddComponent<Roadmoor::GameManager>();
  root.assetRegistrationAccess = &live;
  root.assetRegistrationAccessIntegrityCheck = &integrity;
  node.SetActive(true);
}

template <class Frame>
void MeasureSteadyFrames(benchmark::State& state, Frame&& frame) {
  // Eight unmeasured frames let first-use allocations happen before the count is read, so the
  // counter shows the steady state. It is an average: 50 allocations over 1000 iterations are
  // reported as 0.05.
  for (int i = 0; i < 8; ++i) frame();
  const auto before = bench::AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                      static_cast<double>(state.iterations()));
  // One frame counts as 50 * 2 = 100 items; the 500 distance updates add to the time but not to
  // the items.
  state.SetItemsProcessed(state.iterations() * INTERACTABLES * ENTRIES);
}

void BM_FloorDirectCalls(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::World world;
  engine::audio::AudioRuntime::Instance().LoadBankFromText("Bench", BANK);
  engine::Node::Create("UpdateManager").AddComponent<Roadmoor::UpdateManager>();
  MakeRideRoot();
  std::vector<engine::Animation*> tracked;
  std::vector<engine::AnimationClipPtr> trackedClips;
  std::vector<EntryParts> entries;
  for (int i = 0; i < INTERACTABLES; ++i) {
    engine::Node& node = engine::Node::Create("Object" + std::to_string(i));
    auto& animation = node.AddComponent<engine::Animation>();
    animation.playAutomatically = false;
    auto clip = LongClip("Use");
    animation.AddClip(clip, clip->name);
    animation.Play(clip->name);
    tracked.push_back(&animation);
    trackedClips.push_back(clip);
    for (int e = 0; e < ENTRIES; ++e) {
      // Entries are stored flat in creation order, which the frame relies on when it indexes i *
      // ENTRIES + e: entry 1 of object 3 is at 7.
      entries.push_back(MakeEntry("Entry" + std::to_string(i) + "_" + std::to_string(e)));
      entries.back().animation->AddClip(entries.back().clip, entries.back().clip->name);
      entries.back().emitter->Play();
    }
  }
  std::vector<float> distances(DISTANCE_CALLS, 0.0f);
  std::vector<char> hidden(DISTANCE_CALLS, 0);
  float d = 0.0f;
  MeasureSteadyFrames(state, [&] {
    for (int i = 0; i < INTERACTABLES; ++i) {
      const engine::AnimationState* own = (*tracked[i])[trackedClips[i]->name];
      // A clip that is no longer playing counts as complete, so its entries would be held at their
      // end.
      const float progress = tracked[i]->isPlaying() ? own->normalizedTime() : 1.0f;
      for (int e = 0; e < ENTRIES; ++e) {
        EntryParts& entry = entries[i * ENTRIES + e];
        // The order matters: Play restarts the clip, the seek places it at the tracked progress,
        // and Sample applies that pose. Speed goes to zero last, so the world frame below does not
        // move the clip on from there.
        entry.animation->Stop();
        entry.animation->Play(entry.clip->name);
        engine::AnimationState* s = (*entry.animation)[entry.clip->name];
        s->SetNormalizedTime(progress);
        entry.animation->Sample();
        s->SetSpeed(0.0f);
        entry.emitter->SetParameter("Progress", progress);
      }
    }
    // Plain counterpart of SetSqrDistanceToPlayer: a store and a threshold test. As d grows by one
    // a frame, the flag is still 0 at 1000 and becomes 1 at 1001.
    for (int i = 0; i < DISTANCE_CALLS; ++i) {
      distances[i] = d;
      hidden[i] = d > 1000.0f;
    }
    d += 1.0f;
    // Nothing else reads the flags, so without this the compiler could drop the work that fills
    // them.
    benchmark::DoNotOptimize(hidden.data());
    world.Frame();
  });
}

void BM_InteractablesTrackingWithExtensions(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::World world;
  engine::audio::AudioRuntime::Instance().LoadBankFromText("Bench", BANK);
  engine::Node::Create("UpdateManager").AddComponent<Roadmoor::UpdateManager>();
  MakeRideRoot();
  std::vector<Roadmoor::RegisteredInteractable*> interactables;
  for (int i = 0; i < INTERACTABLES; ++i) {
    // Only a temporary holder: the pointers and the shared clip are copied into the extension
    // entries below, so it may go at the end of each pass.
    std::vector<EntryParts> parts;
    for (int e = 0; e < ENTRIES; ++e)
      parts.push_back(MakeEntry("Entry" + std::to_string(i) + "_" + std::to_string(e)));
    engine::Node& node = engine::Node::Create("Object" + std::to_string(i));
    // Inactive until the interactions, the start interaction and the extension entries are filled
    // in, so that activation sees the finished setup.
    node.SetActive(false);
    node.AddComponent<engine::Animation>().playAutomatically = false;
    auto& interactable = node.AddComponent<Roadmoor::RegisteredInteractable>();
    interactable._interactions = {{"Activate"}, {"Deactivate"}};
    interactable._interactions[0].animationClip = LongClip("On");
    interactable._interactions[1].animationClip = LongClip("Off");
    // Starting in the other state makes the later "Activate" call a real change, which sets the
    // "On" clip going.
    interactable._startInteraction = "Deactivate";
    auto& extension = node.AddComponent<Roadmoor::InteractableExtensionState>();
    for (const EntryParts& p : parts) {
      auto& entry = extension._extensionAnimations.emplace_back();
      entry.animation = p.animation;
      entry.animationClip = p.clip;
      entry.soundEmitter = p.registered;
      entry.loopedSoundEvent = "event:/bench/crank";
      entry.loopedSoundParam = "Progress";
    }
    node.SetActive(true);
    interactables.push_back(&interactable);
  }
  world.Frame();
  for (auto* interactable : interactables) interactable->InvokeInteraction("Activate");
  float d = 0.0f;
  MeasureSteadyFrames(state, [&] {
    // 500 calls over 50 interactables give each one ten calls a frame, all with the same distance.
    for (int i = 0; i < DISTANCE_CALLS; ++i) interactables[i % INTERACTABLES]->SetSqrDistanceToPlayer(d);
    d += 1.0f;
    world.Frame();
  });
  // Guards the measurement: if the clip had ended, the frames would have timed idle interactables,
  // so the result is reported as an error instead.
  if (!interactables.front()->DuringAnimation()) state.SkipWithError("the clips stopped being tracked");
}

BENCHMARK(BM_FloorDirectCalls);
BENCHMARK(BM_InteractablesTrackingWithExtensions);

}  // namespace
