// A VR frame of the rig's own work: the rig and its mover carrying the rig root with a marked
// override camera, the black box following that camera (moving every frame) with 20 objects
// drawn in front of it, and 4 heads' trigger intersectors each inside 4 walls, reported by
// the physics step; the whole headless frame. Against a floor of a plain loop doing the same
// distance tests and sphere-box penetration tests over arrays, in the same binary. Reported
// per frame and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_RIgMover.h"
#include "vr/OXR_Rig.h"
#include "vr/OXR_RigOverride.h"
#include "vr/TriggerIntersector.h"

namespace {

using engine::Node;
using engine::Vector3;
using namespace Roadmoor::VR;

constexpr int HEADS = 4;
constexpr int WALLS = 4;  // per head
constexpr int ADDED = 20;

Vector3 CarAt(int frame) {
  const float t = static_cast<float>(frame) / 72.0f;
  return {std::sin(t) * 3.0f, 0.0f, static_cast<float>(frame) * 0.2f};
}

Vector3 WallAt(int head, int wall) {
  return {10.0f * static_cast<float>(head) + 0.9f * std::cos(1.57f * static_cast<float>(wall)), 50.0f,
          0.9f * std::sin(1.57f * static_cast<float>(wall))};
}

struct VrFrame {
  VrFrame() {
    engine::Log::SetStderrEnabled(false);
    OXR::enabled = true;
    rig = &world.CreateWith<OXR_Rig>("Rig");
    rig->isStaticRig = true;
    rig->staticCamera = &world.CreateNode("StaticCamera", &rig->node()).AddComponent<engine::Camera>();
    rig->rigRoot = &world.CreateNode("RigRoot");
    Node& head = world.CreateNode("BoxHolder");
    head.SetActive(false);
    box = &world.CreateNode("Box", &head).AddComponent<OXRBlackBackgroundBox>();
    auto& mesh = world.CreateNode("BoxMesh", &box->node()).AddComponent<engine::MeshRenderer>();
    mesh.sharedMaterials = {std::make_shared<engine::Material>()};
    box->Renderer = &mesh;
    head.SetActive(true);
    rig->blackBackgroundBox = box;
    rig->Init();
    auto& mover = world.CreateWith<OXR_RIgMover>("Mover");
    mover.rigRoot = rig->rigRoot;
    mover.moveRigToOverrideCams = true;
    auto& camera = world.CreateNode("SceneCamera", &car).AddComponent<engine::Camera>();
    camera.node().AddComponent<OXR_RigPositionOverride>();
    rig->EnableOverride(&camera);

    auto material = std::make_shared<engine::Material>();
    for (int i = 0; i < ADDED; ++i) {
      auto& renderer = world.CreateNode("Shown").AddComponent<engine::MeshRenderer>();
      renderer.sharedMaterials = {material, material};
      box->AddObject(renderer.node());
    }
    for (int h = 0; h < HEADS; ++h) {
      Node& headNode = world.CreateNode("Head");
      headNode.SetPosition({10.0f * static_cast<float>(h), 50.0f, 0.0f});
      headNode.AddComponent<engine::SphereCollider>().isTrigger = true;
      headNode.AddComponent<engine::Rigidbody>().isKinematic = true;  // tracked, so it stays among its walls
      headNode.AddComponent<TriggerIntersector>();
      for (int w = 0; w < WALLS; ++w) {
        auto& wall = world.CreateNode("Wall").AddComponent<engine::BoxCollider>();
        wall.node().SetPosition(WallAt(h, w));
      }
    }
    world.Step(2);
  }
  ~VrFrame() {
    OXR::enabled = false;
    OXR_Rig::staticRig = nullptr;
  }
  void Frame() {
    car.SetPosition(CarAt(++frame));
    world.Step();
  }

  engine::testing::HeadlessWorld world;
  Node& car = world.CreateNode("Car");
  OXR_Rig* rig = nullptr;
  OXRBlackBackgroundBox* box = nullptr;
  int frame = 0;
};

void BM_VrRigFrame(benchmark::State& state) {
  VrFrame vr;
  bench::TimeSteadySteps(state, "allocs/frame", [&] { vr.Frame(); });
}
BENCHMARK(BM_VrRigFrame);

// The same tests on flat arrays: the mover's and the box's moves, every trigger pair's
// sphere-box penetration in the step and again in each intersector's depth.
void BM_FloorPlainPenetrationLoop(benchmark::State& state) {
  struct Box {
    Vector3 center, half{0.5f};
  };
  std::array<Vector3, HEADS> heads;
  std::array<Box, HEADS * WALLS> walls;
  for (int h = 0; h < HEADS; ++h) {
    heads[static_cast<std::size_t>(h)] = {10.0f * static_cast<float>(h), 50.0f, 0.0f};
    for (int w = 0; w < WALLS; ++w) walls[static_cast<std::size_t>(h * WALLS + w)].center = WallAt(h, w);
  }
  const auto depth = [](const Vector3& sphere, const Box& box) {
    const Vector3 closest = glm::clamp(sphere - box.center, -box.half, box.half);
    const float gap = glm::length(sphere - box.center - closest);
    return std::max(0.0f, 0.5f - gap);
  };
  Vector3 rigRoot(0.0f), boxAt(0.0f);
  std::array<float, HEADS> deepest{};
  int frame = 0;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    const Vector3 camera = CarAt(++frame);
    rigRoot = camera;
    if (glm::distance(boxAt, camera) > 0.01f) boxAt = camera;
    int touching = 0;
    for (const Vector3& head : heads)
      for (const Box& wall : walls) touching += depth(head, wall) > 0.0f;
    for (int h = 0; h < HEADS; ++h) {
      float d = 0.0f;
      for (int w = 0; w < WALLS; ++w)
        d = std::max(d, depth(heads[static_cast<std::size_t>(h)], walls[static_cast<std::size_t>(h * WALLS + w)]));
      deepest[static_cast<std::size_t>(h)] = d;
    }
    benchmark::DoNotOptimize(touching);
    benchmark::DoNotOptimize(deepest.data());
    benchmark::DoNotOptimize(rigRoot);
    benchmark::DoNotOptimize(boxAt);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_FloorPlainPenetrationLoop);

}  // namespace
