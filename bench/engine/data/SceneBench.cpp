// Loading a generated scene of 10,000 nodes with three components each, against the floor
// of parsing the same text with nlohmann-json alone.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneFile.h"

namespace {

class Mover : public engine::Component {
 public:
  float speed = 0;
  engine::Vector3 direction{0};
  bool loop = false;
};
class Tag : public engine::Component {
 public:
  std::string label;
  int group = 0;
};
class Link : public engine::Component {
 public:
  engine::Ref<engine::Node> target;
  engine::Ref<Mover> mover;
};

// The text depends on the count alone, so every run loads the same scene. Ids start at 1, and the
// type and field names must match those registered in SceneText.
std::string MakeScene(int nodes) {
  engine::Json list = engine::Json::array();
  for (int i = 1; i <= nodes; ++i) {
    engine::Json node{{"id", i}, {"name", "Node" + std::to_string(i)}, {"position", {i * 0.5, 0, -i}},
                      {"rotation", {{"euler", {0, i % 360, 0}}}}};
    // Halving the id builds a binary tree: 2 and 3 hang under 1, 4 and 5 under 2. A parent always
    // comes earlier in the list than its children.
    if (i > 1) node["parent"] = i / 2;
    // Each Link targets the next node, which is mostly one further down the list, and the last
    // wraps round: 10000 % 10000 + 1 = 1. Its mover reference points back at the Mover on its own
    // node.
    node["components"] = {
        {{"type", "Bench.Mover"}, {"fields", {{"speed", i * 0.25}, {"direction", {0, 0, 1}}, {"loop", i % 2 == 0}}}},
        {{"type", "Bench.Tag"}, {"fields", {{"label", "tag" + std::to_string(i % 17)}, {"group", i % 5}}}},
        {{"type", "Bench.Link"},
         {"fields", {{"target", {{"ref", (i % nodes) + 1}}}, {"mover", {{"ref", i}, {"component", "Bench.Mover"}}}}}}};
    list.push_back(std::move(node));
  }
  return engine::Json{{"nodes", std::move(list)}}.dump();
}

const std::string& SceneText() {
  // Runs once, on the first call from either benchmark, so the types are registered once and
  // before a reader needs them, even when only one benchmark is selected.
  static const std::string text = [] {
    engine::Reflect<Mover>("Bench.Mover")
        .Field("speed", &Mover::speed)
        .Field("direction", &Mover::direction)
        .Field("loop", &Mover::loop);
    engine::Reflect<Tag>("Bench.Tag").Field("label", &Tag::label).Field("group", &Tag::group);
    engine::Reflect<Link>("Bench.Link").Field("target", &Link::target).Field("mover", &Link::mover);
    return MakeScene(10000);
  }();
  return text;
}

void BM_ParseOnly(benchmark::State& state) {
  const std::string& text = SceneText();
  // The parsed document is a temporary, so freeing it is part of the time.
  for (auto _ : state) benchmark::DoNotOptimize(engine::Json::parse(text));
  state.SetLabel("floor: nlohmann-json parse of the same text");
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_LoadScene(benchmark::State& state) {
  const std::string& text = SceneText();
  engine::Log::SetStderrEnabled(false);
  engine::World world;
  for (auto _ : state) {
    engine::Scene& scene = world.CreateScene("Bench");
    {
      engine::SceneReader reader(scene, "bench.json");
      reader.Parse(text);
      // The largest possible argument, so that one call does the work between parsing and
      // activation.
      reader.Step(SIZE_MAX);
      reader.Activate();
      benchmark::DoNotOptimize(reader.nodeCount());
    }
    state.PauseTiming();  // tearing the scene down is not loading it
    world.RemoveScene(scene);
    // This frame runs while the timer is paused, so work the removal leaves for it isn't charged
    // to the next load.
    world.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

}  // namespace
