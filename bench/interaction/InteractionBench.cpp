// Frames of 500 spawned objects following their anchors on the narrative hub, and of 200
// highlights at rest with 20 fading, each against a plain loop of the same interpolations
// and curve evaluations on plain data; the highlights also against a world frame of as many
// empty components, the engine's own share. Allocations per frame are reported as a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/EmptyComponentFrame.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "framework/updates/Hubs.h"
#include "interaction/highlight/Highlight.h"
#include "interaction/movement/ObjectMover.h"

namespace {

// Each measured frame of real components has a floor that does the same arithmetic on flat arrays,
// with the counts below shared so that the per-item figures compare. Movers are measured after
// their moves have ended, when they only follow. Highlights are measured with a resting majority
// and a few that reverse direction every FRAMES_PER_HOVER frames. MakeHighlights fills whichever
// world is current, so a World must exist before it is called.
constexpr int MOVERS = 500;
constexpr int ANCHORS = 25;
constexpr int RESTING = 200;
constexpr int FADING = 20;
// At 1/72 s a frame, seven frames are about 0.097 s, against the 0.2 s that a full fade takes in
// the floor.
constexpr int FRAMES_PER_HOVER = 7;  // shorter than a fade: the fading ones never come to rest

// The curve is built on the first call and returned by reference, so later evaluations neither
// rebuild nor copy it.
const engine::AnimationCurve& Linear() {
  static const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  return curve;
}

template <class Frame>
void MeasureSteadyFrames(benchmark::State& state, int items, Frame&& frame) {
  // The 28 warm-up frames cover four hover changes, two in each direction, so both kinds of fade
  // have run before allocations are counted. The measured part then begins exactly on a change.
  for (int i = 0; i < 4 * FRAMES_PER_HOVER; ++i) frame();
  const auto before = bench::AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                      static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * items);
}

// --- movers ---

void BM_FloorMoverInterpolation(benchmark::State& state) {
  struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
  };
  std::vector<Pose> anchors(ANCHORS), objects(MOVERS);
  for (int i = 0; i < ANCHORS; ++i)
    anchors[i] = {{float(i), 1, 2}, engine::QuaternionEuler({0, float(i), 0})};
  // Timers start at 1, the end of the curve, so the floor computes what a mover does once its move
  // is over: the first t is about 1.014 and the clamp keeps the result within 1.
  std::vector<float> moveTimes(MOVERS, 1.0f);
  MeasureSteadyFrames(state, MOVERS, [&] {
    const float dt = 1.0f / 72.0f;
    for (int i = 0; i < MOVERS; ++i) {
      const Pose& from = anchors[i % ANCHORS];
      // The modulo wraps the last anchor round to the first: object 24 goes from anchor 24 to
      // anchor 0.
      const Pose& to = anchors[(i + 1) % ANCHORS];
      const float t = moveTimes[i] += dt;
      // Evaluated once for the position and again for the turn, as two separate channels.
      const float along = std::clamp(Linear().Evaluate(t), 0.0f, 1.0f);
      const float turn = std::clamp(Linear().Evaluate(t), 0.0f, 1.0f);
      objects[i].position = glm::mix(from.position, to.position, along);
      objects[i].rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, turn));
    }
    benchmark::DoNotOptimize(objects.data());
  });
}
BENCHMARK(BM_FloorMoverInterpolation);

void BM_FrameOfFollowingMovers(benchmark::State& state) {
  engine::World world;
  // The hub that the movers follow on is created before any MoveFromTo call.
  engine::Node::Create("Hub").AddComponent<Roadmoor::NarrativeSystemUpdater>();
  std::vector<engine::Node*> anchors;
  for (int i = 0; i < ANCHORS; ++i) {
    engine::Node& anchor = engine::Node::Create("Anchor");
    anchor.SetPosition({float(i), 1, 2});
    anchor.SetRotation(engine::QuaternionEuler({0, float(i), 0}));
    anchors.push_back(&anchor);
  }
  for (int i = 0; i < MOVERS; ++i) {
    auto& mover = engine::Node::Create("Photo").AddComponent<Roadmoor::ObjectMover>();
    mover.MoveFromTo(anchors[i % ANCHORS], anchors[(i + 1) % ANCHORS], true, {});
  }
  // Measuring sooner would mix frames of moving with frames of following.
  for (int i = 0; i < 80; ++i) world.Frame();  // past the end of the moves: following
  MeasureSteadyFrames(state, MOVERS, [&] { world.Frame(); });
}
BENCHMARK(BM_FrameOfFollowingMovers);

// --- highlights ---

void BM_FloorHighlightFade(benchmark::State& state) {
  struct Fade {
    float time;
    bool fadingIn;
    float value;
    engine::Vector3 scale;
  };
  // A time equal to the duration means at rest. The first 200 are never toggled and so cost one
  // comparison a frame.
  std::vector<Fade> fades(RESTING + FADING, Fade{0.2f, false, 0.0f, engine::Vector3(1.0f)});
  int frame = 0;
  MeasureSteadyFrames(state, RESTING + FADING, [&] {
    const float dt = 1.0f / 72.0f, duration = 0.2f;
    if (frame++ % FRAMES_PER_HOVER == 0)
      for (int i = RESTING; i < RESTING + FADING; ++i) {
        fades[i].fadingIn = !fades[i].fadingIn;
        // Mirroring the elapsed time keeps the amount continuous when a fade reverses. After seven
        // frames of fading in, time is about 0.097 and the amount 0.486; the flip gives 0.103, and
        // one minus 0.514 is 0.486 again.
        fades[i].time = duration - fades[i].time;
      }
    for (Fade& f : fades) {
      if (f.time >= duration) continue;
      f.time = std::clamp(f.time + dt, 0.0f, duration);
      float amount = Linear().Evaluate(f.time / duration);
      if (!f.fadingIn) amount = 1.0f - amount;
      amount = std::clamp(amount, 0.0f, 1.0f);
      f.value = glm::mix(0.0f, 1.0f, amount);
      f.scale = glm::mix(engine::Vector3(1.0f), engine::Vector3(1.2f), amount);
    }
    benchmark::DoNotOptimize(fades.data());
  });
}
BENCHMARK(BM_FloorHighlightFade);

// The highlighted crates in the current world; returns the ones that fade.
std::vector<Roadmoor::Highlight*> MakeHighlights() {
  // All crates share this one asset, whose multiplier matches the 1.2 scale in the floor. The
  // returned pointers do not own the highlights, so they must not be used after the world is gone.
  auto asset = std::make_shared<Roadmoor::HighlightAsset>();
  asset->material = std::make_shared<engine::Material>();
  asset->scaleMultiplier = 1.2f;
  std::vector<Roadmoor::Highlight*> fading;
  for (int i = 0; i < RESTING + FADING; ++i) {
    engine::Node& crate = engine::Node::Create("Crate");
    crate.AddComponent<engine::MeshRenderer>();
    auto& highlight = crate.AddComponent<Roadmoor::Highlight>();
    highlight.highlightAsset = asset;
    if (i >= RESTING) fading.push_back(&highlight);
  }
  return fading;
}

void BM_FrameOfHighlights(benchmark::State& state) {
  engine::World world;
  const std::vector<Roadmoor::Highlight*> fading = MakeHighlights();
  // One frame passes before the first StartHighlight, so the highlights are not triggered in the
  // frame they were created.
  world.Frame();
  int frame = 0;
  bool hovered = false;
  MeasureSteadyFrames(state, RESTING + FADING, [&] {
    // The counter runs on through warm-up and measurement, so the changes stay seven frames apart
    // across both. The first one, at frame 0, starts the highlights.
    if (frame++ % FRAMES_PER_HOVER == 0) {
      hovered = !hovered;
      for (Roadmoor::Highlight* h : fading) hovered ? h->StartHighlight() : h->EndHighlight();
    }
    world.Frame();
  });
}
BENCHMARK(BM_FrameOfHighlights);

// The engine's share: a world frame of as many empty components.
void BM_FloorEmptyComponentsOfHighlights(benchmark::State& state) {
  // Declared outside the block so that it outlives the world: the highlights are destroyed before
  // timing begins and only their component count is carried over. Taking the count from a real
  // setup keeps it right when RESTING, FADING or the crates change.
  std::size_t count = 0;
  {
    engine::World world;
    MakeHighlights();
    count = bench::ComponentCount();
  }
  bench::TimeEmptyComponentFrames(state, count);
}
BENCHMARK(BM_FloorEmptyComponentsOfHighlights);

}  // namespace
