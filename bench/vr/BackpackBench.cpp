// A VR frame of the backpack: 12 item sockets and the big socket growing and shrinking as
// two hands hover in and out by turns (both enter every 20th frame, both leave 10 frames
// later, the second holding an item), with 20 dropped items waiting to return (their waits
// are the engine's routine scheduler's, outside the timed part, which runs the backpack's
// frame and the hands' reports at the last stepped frame's time). Against a floor of a plain
// loop doing the same two scale updates and the 20 items' distance tests, in the same
// binary. Reported per frame and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/xr/hands/Grabbable.h"
#include "engine/xr/hands/HandGrabber.h"
#include "engine/xr/hands/Socket.h"
#include "engine/xr/hands/SocketFilter.h"
#include "vr/VR_BackpackInventory.h"
#include "vr/VR_HandInventoryHover.h"
#include "vr/VR_ItemPositionReseter.h"

namespace {

using namespace Roadmoor;
using engine::Vector3;

constexpr int SOCKETS = 12;
constexpr int ITEMS = 20;
constexpr long CYCLE = 20;

struct BenchBackpack : VR_BackpackInventory {
  void Frame() { Update(); }
};

struct BackpackScene {
  BackpackScene() {
    engine::Log::SetStderrEnabled(false);
    engine::Node& root = world.CreateNode("Backpack");
    engine::Node& slots = world.CreateNode("Slots", &root);
    for (int i = 0; i < SOCKETS; ++i) world.CreateNode("Socket", &slots).AddComponent<engine::xr::hands::Socket>();
    engine::Node& big = world.CreateNode("BigSlot", &root);
    world.CreateNode("Marker", &big);
    auto& bigSocket = big.AddComponent<engine::xr::hands::Socket>();
    backpack = &engine::testing::AddBeforeWaking<BenchBackpack>(root, [&](BenchBackpack& b) {
      b.bigSlot = &bigSocket;
      b.inventoryScaler = &slots;
    });
    for (int h = 0; h < 2; ++h) {
      auto& grabber = world.CreateWith<engine::xr::hands::HandGrabber>("Hand");
      engine::Node& hover = world.CreateNode("Hover", &grabber.node());
      hover.AddComponent<VR_HandInventoryHover>().handGrabber = &grabber;
      hands.push_back(&hover.AddComponent<engine::SphereCollider>());
      if (h == 1) {
        engine::Node& held = world.CreateNode("Held");
        held.AddComponent<engine::xr::hands::SocketFilter>().socketType = engine::xr::hands::ItemKind::Item;
        grabber.Grab(held.AddComponent<engine::xr::hands::Grabbable>());
      }
    }
    for (int i = 0; i < ITEMS; ++i) {
      engine::Node& item = world.CreateNode("Item");
      item.AddComponent<engine::xr::hands::Grabbable>();
      items.push_back(&item);
      auto& reseter = item.AddComponent<VR_ItemPositionReseter>();
      reseter.delayToReposition = 1.0e6f;
      reseter.QueueResetPosition();
      starts.push_back(Vector3{0.0f});
    }
    world.Step(2);
  }

  void Hover(long frame) {
    if (frame % CYCLE == 0)
      for (engine::Collider* hand : hands) backpack->OnTriggerEnter(*hand);
    if (frame % CYCLE == CYCLE / 2)
      for (engine::Collider* hand : hands) backpack->OnTriggerExit(*hand);
  }

  engine::testing::HeadlessWorld world;
  BenchBackpack* backpack = nullptr;
  std::vector<engine::Collider*> hands;
  std::vector<engine::Node*> items;
  std::vector<Vector3> starts;
};

void BM_BackpackFrame(benchmark::State& state) {
  BackpackScene scene;
  long frame = 0;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    scene.Hover(frame++);
    scene.backpack->Frame();
  });
}
BENCHMARK(BM_BackpackFrame);

void BM_FloorPlainLoop(benchmark::State& state) {
  BackpackScene scene;
  engine::Node& scaler = *scene.backpack->inventoryScaler;
  engine::Node& big = scene.backpack->bigSlot->node();
  float counter = 0.0f, bigCounter = 0.0f;
  long frame = 0;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    const float dt = engine::Time::deltaTime();
    const float direction = (frame++ % CYCLE) < CYCLE / 2 ? 1.0f : -1.0f;
    counter = std::clamp(counter + direction * dt, 0.03f, 0.4f);
    bigCounter = std::clamp(bigCounter - direction * dt, 0.03f, 0.4f);
    scaler.SetLocalScale(Vector3{counter / 0.4f});
    big.SetLocalScale(Vector3{bigCounter / 0.4f});
    int far = 0;
    for (int i = 0; i < ITEMS; ++i)
      far += glm::distance(scene.items[static_cast<std::size_t>(i)]->localPosition(),
                           scene.starts[static_cast<std::size_t>(i)]) > 0.2f;
    benchmark::DoNotOptimize(far);
  });
}
BENCHMARK(BM_FloorPlainLoop);

}  // namespace
