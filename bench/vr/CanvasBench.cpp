// OXR_Canvas.Setup re-hosting a menu of 501 canvases (the root and 100 screens of 4 panels
// each, every fifth screen switched off) in VR: the root re-parented, every canvas put in world space on the UI
// camera, checked for its layer, sized and curved (the curve settings already there after the
// first pass, as on every later Setup). Against a floor of a plain recursive walk over the same
// nodes that sets the same canvas fields, in the same binary. Reported per Setup and as heap
// allocations per Setup.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "vr/OXR.h"
#include "vr/OXR_Canvas.h"
#include "vr/OXR_Rig.h"

namespace {

using namespace Roadmoor::VR;

constexpr int SCREENS = 100;
constexpr int PANELS = 4;  // per screen: 5 canvases a screen
constexpr int UI_LAYER = 5;

struct Menu {
  Menu() {
    engine::Log::SetStderrEnabled(false);
    OXR::enabled = true;
    rig = &world.CreateWith<OXR_Rig>("Rig");
    rig->staticUICamera = &world.CreateNode("UICamera").AddComponent<engine::Camera>();
    OXR_Rig::staticRig = rig;
    engine::Node& root = world.CreateNode("Menu");
    root.AddComponent<engine::Canvas>();
    for (int s = 0; s < SCREENS; ++s) {
      engine::Node& screen = world.CreateNode("Screen", &root);
      screen.AddComponent<engine::Canvas>();
      for (int p = 0; p < PANELS; ++p) world.CreateNode("Panel", &screen).AddComponent<engine::Canvas>();
      if (s % 5 == 0) screen.SetActive(false);
    }
    root.SetLayerRecursively(UI_LAYER);
    menu = &root;
    host = &world.CreateNode("Host").AddComponent<OXR_Canvas>();
    host->targetCanvas = root.GetComponent<engine::Canvas>();
    host->Setup();
    world.Step();
  }
  ~Menu() {
    OXR_Rig::staticRig = nullptr;
    OXR::enabled = false;
  }

  engine::testing::HeadlessWorld world;
  OXR_Rig* rig = nullptr;
  engine::Node* menu = nullptr;
  OXR_Canvas* host = nullptr;
};

void BM_CanvasSetup500(benchmark::State& state) {
  Menu m;
  bench::TimeSteadySteps(state, "allocs/setup", [&] { m.host->Setup(); });
  state.counters["canvases"] = static_cast<double>(m.host->childs.size());
}
BENCHMARK(BM_CanvasSetup500);

void Walk(const engine::Node& node, engine::Camera* camera) {
  if (auto* canvas = node.GetComponent<engine::Canvas>()) {
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->worldCamera = camera;
    benchmark::DoNotOptimize(node.layer() == UI_LAYER);
    if (auto* rect = node.GetComponent<engine::RectTransform>()) rect->SetSizeDelta({1920.0f, 1080.0f});
  }
  for (std::size_t i = 0; i < node.childCount(); ++i) Walk(*node.GetChild(i), camera);
}

void BM_FloorPlainRecursiveWalk(benchmark::State& state) {
  Menu m;
  bench::TimeSteadySteps(state, "allocs/setup", [&] {
    Walk(*m.menu, m.rig->staticUICamera.Get());
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_FloorPlainRecursiveWalk);

}  // namespace
