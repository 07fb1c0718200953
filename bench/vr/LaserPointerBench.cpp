// A frame of the two laser pointers in a scene of 1,000 box colliders: the right hand, holding
// its visual-aid button and so prioritised, aims at a curved canvas of 200 elements (one a
// button under the ray), the left at a physical interactable; each pointer lists both
// handlers (the curved canvases' and the interactables'), which the prioritised one feeds and
// both update. Timed: the two pointers' Update, as the frame calls them (the rest of the
// engine's frame, physics' fixed step among it, is measured by the engine's own benchmarks).
// Against a floor of two bare Physics::Raycast calls over the same colliders, in the same
// binary. Reported per frame and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CurvedUIInputModule.h"
#include "engine/ui/CurvedUISettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "vr/CurvedCanvasRayInteractionHandler.h"
#include "vr/InteractablesRayInteractionHandler.h"
#include "vr/OXR_CurvedCanvasLaserPointer.h"

namespace {

using namespace Roadmoor::VR;

constexpr int COLLIDERS = 1000;
constexpr int ELEMENTS = 200;
constexpr int UI_LAYER = 5, INTERACTABLE_LAYER = 13;

// The pointer's frame step, called by hand.
class BenchPointer : public OXR_CurvedCanvasLaserPointer {
 public:
  void Frame() { Update(); }
};

class BenchTarget : public engine::Component, public IPhysicsInteractable {
 public:
  void OnInteract() override {}
  void OnHoverEnter() override {}
  void OnHoverExit() override {}
};

struct LaserScene {
  LaserScene() {
    engine::Log::SetStderrEnabled(false);
    // Scenery all around, on the default layer: a 10 × 10 × 10 grid of boxes off the rays.
    for (int i = 0; i < COLLIDERS; ++i) {
      engine::Node& node = world.CreateNode("Box");
      node.SetPosition({3.0f + static_cast<float>(i % 10), static_cast<float>((i / 10) % 10) - 5.0f,
                        static_cast<float>(i / 100) * 2.0f});
      node.AddComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    }
    engine::Node& canvas = world.CreateNode("Canvas");
    canvas.SetLayer(UI_LAYER);
    canvas.SetPosition({1, 0, 4});
    canvas.AddComponent<engine::CurvedUISettings>();
    canvas.AddComponent<engine::BoxCollider>().size = {2, 2, 0.01f};
    for (int e = 0; e < ELEMENTS; ++e) {
      engine::Node& element = world.CreateNode("Element", &canvas);
      auto& rect = element.AddComponent<engine::RectTransform>();
      rect.SetSizeDelta({0.1f, 0.1f});
      rect.SetAnchoredPosition({-0.95f + 0.1f * static_cast<float>(e % 20), -0.95f + 0.1f * static_cast<float>(e / 20)});
      element.AddComponent<engine::Image>();
      if (e == 110) element.AddComponent<engine::Button>();
    }
    engine::Node& target = world.CreateNode("Target");
    target.SetLayer(INTERACTABLE_LAYER);
    target.SetPosition({-1, 0, 4});
    target.AddComponent<engine::BoxCollider>();
    target.AddComponent<BenchTarget>();

    engine::CurvedUIInputModule::RaycastLayerMask = 1 << UI_LAYER;
    engine::Node& handlers = world.CreateNode("Handlers");
    auto& canvasHandler = handlers.AddComponent<CurvedCanvasRayInteractionHandler>();
    auto& interactablesHandler = handlers.AddComponent<InteractablesRayInteractionHandler>();
    interactablesHandler.physicsInteractablesLayerMask = 1 << INTERACTABLE_LAYER;
    auto config = std::make_shared<OXR_CurvedCanvasLaserPointer_ImpulseConfig>();
    for (const float x : {-0.98f, 1.02f}) {
      engine::Node& hand = world.CreateNode("Hand");
      hand.SetPosition({x, -0.42f, 0});
      pointers.push_back(&engine::testing::AddBeforeWaking<BenchPointer>(
          world.CreateNode("Pointer", &hand), [&](BenchPointer& p) {
            p.impulseConfig = config;
            p.interactionHandlers = {&canvasHandler, &interactablesHandler};
          }));
    }
    pointers[0]->otherPointer = pointers[1];
    pointers[1]->otherPointer = pointers[0];
    pointers[1]->isVisualAidButtonPressed = true;
    world.Step(3);
  }
  ~LaserScene() {
    OXR_CurvedCanvasLaserPointer::lastPrioritizedPointer = nullptr;
    engine::CurvedUIInputModule::RaycastLayerMask = ~0;
  }

  engine::testing::HeadlessWorld world;
  std::vector<BenchPointer*> pointers;
};

void BM_LaserPointersFrame(benchmark::State& state) {
  LaserScene scene;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    for (BenchPointer* pointer : scene.pointers) pointer->Frame();
  });
  state.counters["prioritised"] = scene.pointers[1]->isPointerPrioritized;
  state.counters["selection"] = OXR_CurvedCanvasLaserPointer::CastRay({{1.02f, -0.42f, 0}, {0, 0, 1}}, 100).isSelection;
}
BENCHMARK(BM_LaserPointersFrame);

void BM_FloorTwoRaycasts(benchmark::State& state) {
  LaserScene scene;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    for (const float x : {-1.0f, 1.0f}) {
      engine::RaycastHit hit;
      benchmark::DoNotOptimize(engine::Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit));
    }
  });
}
BENCHMARK(BM_FloorTwoRaycasts);

}  // namespace
