// A steady frame of the started input service on the devices pair with navigation on (its
// update: the navigation events, then the layer's state; its late update with no selection
// request pending) and of one controls hint, against a plain loop reading as many bools from
// a std::vector in the same binary. Heap allocations per frame are reported as a counter.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "framework/services/ServiceLocator.h"
#include "input/ChangeInputDisplay.h"
#include "input/InputService.h"
#include "input/devices/InputMiddleware_Devices.h"
#include "input/devices/RoadmoorPlayerActions_Devices.h"

namespace {

using namespace Roadmoor;

// What the frame reads: the navigation switch, the six navigation edges, the combined flag,
// the layer's touch switch and the pending request; the hint's device class, its retirement
// switch, two controls and the tutorial flag.
constexpr std::size_t kFrameReads = 15;

// The frame's hooks, called as the frame loop calls them.
struct ServiceHooks : InputService {
  static constexpr auto update = &ServiceHooks::Update;
  static constexpr auto lateUpdate = &ServiceHooks::LateUpdate;
};
struct DisplayHooks : ChangeInputDisplay {
  static constexpr auto update = &DisplayHooks::Update;
};

// The service started over the devices pair on a desktop, with one hint showing.
struct StartedService {
  StartedService() {
    auto& services = engine::Node::Create("Services");
    auto& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
    engine::Node::Create("InputMiddleware", &services).AddComponent<InputMiddleware_Devices>();
    engine::Node::Create("PlayerActions", &services).AddComponent<RoadmoorPlayerActions_Devices>();
    service = &services.AddComponent<InputService>();
    service->_gameInputPlatform = GameInputPlatform::MouseKeyboardGamepad;
    engine::StepToEnd(*service, service->InitServiceRoutine());
    locator.Register(*service);
    display = &engine::Node::Create("Hint").AddComponent<ChangeInputDisplay>();
    display->_autoDisableOnIngameControlsUsed = true;
    display->MouseDisplay = &engine::Node::Create("MouseDisplay");
  }
  void Frame() {
    (service->*ServiceHooks::update)();
    (display->*DisplayHooks::update)();
    (service->*ServiceHooks::lateUpdate)();
  }
  engine::World world;
  InputService* service = nullptr;
  ChangeInputDisplay* display = nullptr;
};

void BM_FloorServiceFrameBoolReads(benchmark::State& state) {
  std::vector<bool> read(kFrameReads, false);
  bench::TimeSteadySteps(state, "allocs/iter", [&] {
    for (bool b : read) benchmark::DoNotOptimize(b);
  });
}
BENCHMARK(BM_FloorServiceFrameBoolReads);

void BM_InputServiceSteadyFrame(benchmark::State& state) {
  StartedService started;
  if (!started.service->IsInitialized() || !started.service->InputMiddleware()->IsNavigationEnabled) {
    state.SkipWithError("the service did not start with navigation on");
    return;
  }
  bench::TimeSteadySteps(state, "allocs/iter", [&] { started.Frame(); });
}
BENCHMARK(BM_InputServiceSteadyFrame);

}  // namespace
