// Reads and switches of the node hierarchy against their floors: the world position of a node
// 8 levels deep (cached, against a stored vector; after its root moved, against the 8 matrix
// products done inline), GetComponent of the last of 8 components against a stored pointer,
// and a node of 4 children of 4 components each switched off and on (allocations counted).
#include <benchmark/benchmark.h>

#include <array>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {

using engine::Matrix4x4;
using engine::Node;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

// The node chain and the inline floor both take their length from this, so they stay comparable
// when it changes.
constexpr int DEPTH = 8;

struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

// Chain and the inline floor both build level by level from here, so both sides multiply the same
// transforms. Level 0 has no turn; level 3 gets position (1, 1.5, -0.25) and 0.3 radians about the
// tilted axis. The scale is uneven, so no level reduces to a plain move and turn.
Pose PoseOf(int level) {
  const float f = static_cast<float>(level);
  return {Vector3(1.0f, 0.5f * f, -0.25f), glm::angleAxis(0.1f * f, glm::normalize(Vector3(1, 2, 3))),
          Vector3(1.1f, 0.9f, 1.0f)};
}

// A chain of DEPTH nodes; returns the deepest.
Node& Chain() {
  Node* n = nullptr;
  for (int i = 0; i < DEPTH; ++i) {
    // The old n is passed as the parent before the new node's address is assigned to it. The first
    // pass hands over null, which makes that node the root.
    n = &Node::Create("n", n);
    const Pose pose = PoseOf(i);
    n->SetLocalPosition(pose.position);
    n->SetLocalRotation(pose.rotation);
    n->SetLocalScale(pose.scale);
  }
  return *n;
}

void BM_FloorStoredVector(benchmark::State& state) {
  Vector3 stored(1.0f, 2.0f, 3.0f);
  for (auto _ : state) {
    // Letting the address escape makes the compiler assume the vector may have changed, so each
    // pass really loads it again.
    benchmark::DoNotOptimize(&stored);
    Vector3 read = stored;
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_FloorStoredVector);

void BM_WorldPositionEightDeepUnchanged(benchmark::State& state) {
  engine::World world;
  Node& leaf = Chain();
  // Nothing moves inside the loop, so only the first read can have matrices to work out; its cost
  // is spread over all the iterations.
  for (auto _ : state) {
    benchmark::DoNotOptimize(&leaf);
    Vector3 read = leaf.position();
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_WorldPositionEightDeepUnchanged);

void BM_FloorEightMatrixProductsInline(benchmark::State& state) {
  std::array<Pose, DEPTH> poses;
  for (int i = 0; i < DEPTH; ++i) poses[static_cast<std::size_t>(i)] = PoseOf(i);
  float x = 0.0f;
  for (auto _ : state) {
    // Flips the root's x between 1 and 0, as the node version does, so no two passes in a row have
    // the same input.
    x = x == 0.0f ? 1.0f : 0.0f;
    poses[0].position.x = x;
    benchmark::DoNotOptimize(poses.data());
    Matrix4x4 world(1.0f);
    for (const Pose& p : poses) {
      Matrix4x4 local = glm::mat4_cast(p.rotation);
      // Scaling the three rotation columns gives rotation times scale without a further matrix
      // product. The translation goes in afterwards and stays unscaled.
      for (int column = 0; column < 3; ++column) local[column] *= p.scale[column];
      local[3] = Vector4(p.position, 1.0f);
      // Parent on the left, from root to leaf; the reverse order would give another transform.
      // Starting from the identity, this makes one product per level, eight in all.
      world = world * local;
    }
    Vector3 read(world[3]);
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_FloorEightMatrixProductsInline);

void BM_WorldPositionEightDeepAfterRootMoved(benchmark::State& state) {
  engine::World world;
  Node& leaf = Chain();
  Node& root = leaf.root();
  Vector3 at = root.localPosition();
  for (auto _ : state) {
    // PoseOf(0) puts the root at x = 1, so the first pass moves it to 0, the next back to 1.
    // Setting a new value each time keeps the cost from depending on how the setter treats an
    // equal one.
    at.x = at.x == 0.0f ? 1.0f : 0.0f;
    root.SetLocalPosition(at);
    Vector3 read = leaf.position();
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_WorldPositionEightDeepAfterRootMoved);

// Each N is a type of its own, so a lookup of Part<7> has one match among the eight.
template <int N>
class Part : public engine::Component {};

void BM_FloorStoredPointer(benchmark::State& state) {
  engine::World world;
  Node& node = Node::Create("n");
  auto* stored = &node.AddComponent<Part<7>>();
  for (auto _ : state) {
    // It is the pointer variable whose address escapes here, not the component, so the pointer is
    // reloaded on each pass.
    benchmark::DoNotOptimize(&stored);
    auto* read = stored;
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_FloorStoredPointer);

void BM_GetComponentLastOfEight(benchmark::State& state) {
  engine::World world;
  Node& node = Node::Create("n");
  node.AddComponent<Part<0>>();
  node.AddComponent<Part<1>>();
  node.AddComponent<Part<2>>();
  node.AddComponent<Part<3>>();
  node.AddComponent<Part<4>>();
  node.AddComponent<Part<5>>();
  node.AddComponent<Part<6>>();
  node.AddComponent<Part<7>>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(&node);
    auto* read = node.GetComponent<Part<7>>();
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_GetComponentLastOfEight);

class Switched : public engine::Component {
 protected:
  void OnEnable() override { benchmark::ClobberMemory(); }
  void OnDisable() override { benchmark::ClobberMemory(); }
};

void BM_SetActiveOffAndOnFourChildrenOfFourComponents(benchmark::State& state) {
  engine::World world;
  Node& parent = Node::Create("parent");
  for (int i = 0; i < 4; ++i) {
    Node& child = Node::Create("child", &parent);
    // 4 children of 4 make 16 components, so a full off and on is 16 OnDisable and 16 OnEnable
    // calls.
    for (int j = 0; j < 4; ++j) child.AddComponent<Switched>();
  }
  // Runs the pending Starts before timing, so they don't count towards the first switch.
  world.Frame();
  bench::TimeSteadySteps(state, "allocs/off+on", [&parent] {
    // Off first, then on: every step leaves the parent active, as the next one needs to find it.
    parent.SetActive(false);
    parent.SetActive(true);
  });
}
BENCHMARK(BM_SetActiveOffAndOnFourChildrenOfFourComponents);

}  // namespace
