// Two mirrors in front of the main camera, taking turns: the whole headless frame (one
// reflection each: corners, scissor, reflection and oblique matrices, the mirror camera's
// render with its scissor), and one reflection alone. Against a floor of the same matrix work
// in plain glm (corner projections, scissor squeeze, reflection, camera-space plane, oblique
// projection), in the same binary. Reported per reflection and as heap allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "presentation/cameras/MirrorReflection.h"
#include "presentation/cameras/ViewportScissor.h"

namespace {

using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;
using Roadmoor::MirrorReflection;
using Roadmoor::ViewportScissor;

// Builds one world with the player's camera and two mirrors side by side, each paired with its own
// disabled camera and scissor. The pointers held here lead to components living in `world`, so
// they are good only as long as the scene is.
struct MirrorScene {
  MirrorScene() {
    engine::Log::SetStderrEnabled(false);
    player = &world.CreateWith<engine::Camera>("Player");
    for (int i = 0; i < 2; ++i) {
      engine::Node& cameraNode = world.CreateNode("MirrorCamera");
      auto& camera = cameraNode.AddComponent<engine::Camera>();
      camera.SetEnabled(false);
      cameraNode.AddComponent<ViewportScissor>();
      engine::Node& surface = world.CreateNode("Mirror");
      // Kept inactive until both cameras are assigned, so activation finds the mirror fully wired.
      surface.SetActive(false);
      surface.SetPosition({i == 0 ? -1.0f : 1.0f, 0.3f, 5.0f});
      // Turns local up, the mirror's normal, to (0, 0, -1), back towards a viewer looking along
      // +z.
      surface.SetRotation(engine::QuaternionEuler({-90.0f, 0.0f, 0.0f}));
      surface.AddComponent<engine::MeshRenderer>().sharedMaterials = {std::make_shared<engine::Material>()};
      auto& mirror = surface.AddComponent<MirrorReflection>();
      mirror.MirrorCamera = &camera;
      mirror.PlayerCamera = player;
      surface.SetActive(true);
      mirrors[static_cast<std::size_t>(i)] = &mirror;
    }
    world.Step(4);
  }
  [[nodiscard]] int Reflections() const { return mirrors[0]->reflections() + mirrors[1]->reflections(); }

  engine::testing::HeadlessWorld world;
  engine::Camera* player = nullptr;
  std::array<MirrorReflection*, 2> mirrors{};
};

void BM_TwoMirrorsFrame(benchmark::State& state) {
  MirrorScene scene;
  // Taken after the constructor's four steps, so their reflections stay out of the ratio.
  const int before = scene.Reflections();
  bench::TimeSteadySteps(state, "allocs/frame", [&] { scene.world.Step(); });
  state.counters["reflections/frame"] = benchmark::Counter(
      static_cast<double>(scene.Reflections() - before) / static_cast<double>(state.iterations() + 1));
}
BENCHMARK(BM_TwoMirrorsFrame);

void BM_OneReflection(benchmark::State& state) {
  MirrorScene scene;
  MirrorReflection& mirror = *scene.mirrors[0];
  bench::TimeSteadySteps(state, "allocs/reflection", [&] {
    mirror.firstFrame = true;  // past the turn-taking: every call reflects
    mirror.OnWillRenderObject(*scene.player);
  });
}
BENCHMARK(BM_OneReflection);

// The same numbers on plain values.
void BM_FloorPlainGlmReflection(benchmark::State& state) {
  // glm's perspective looks down -z while the scene lies along +z; the flip takes z = 5 to -5,
  // giving clip.w = 5.
  const Matrix4x4 view = glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1));
  const Matrix4x4 projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
  const engine::Quaternion rotation = engine::QuaternionEuler({-90.0f, 0.0f, 0.0f});
  Vector3 pos{-1.0f, 0.3f, 5.0f};
  Matrix4x4 result(1.0f), scissored(1.0f);
  bench::TimeSteadySteps(state, "allocs/reflection", [&] {
    // Makes the position opaque to the compiler, so the work that depends on it can't be folded or
    // moved out of the timed step.
    benchmark::DoNotOptimize(pos);
    const Vector3 right = rotation * Vector3(1, 0, 0), forward = rotation * Vector3(0, 0, 1);
    const Vector3 n = rotation * Vector3(0, 1, 0);
    // Bounds start inverted so the first corner narrows them. For this pose they end near x 0.354
    // to 0.451 and y 0.465 to 0.639. A quad wholly off one side clamps to zero width or height.
    float minX = 1, maxX = 0, minY = 1, maxY = 0;
    for (const float a : {-0.5f, 0.5f})
      for (const float b : {-0.5f, 0.5f}) {
        const Vector4 clip = projection * view * Vector4(pos + right * a + forward * b, 1.0f);
        const float x = clip.x / clip.w * 0.5f + 0.5f, y = clip.y / clip.w * 0.5f + 0.5f;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    minX = std::clamp(minX, 0.0f, 1.0f), maxX = std::clamp(maxX, 0.0f, 1.0f);
    minY = std::clamp(minY, 0.0f, 1.0f), maxY = std::clamp(maxY, 0.0f, 1.0f);
    const float w = maxX - minX, h = maxY - minY;
    const float d = -glm::dot(pos, n);
    Matrix4x4 r(1.0f);
    // Reflection I - 2nnᵀ, with the translation -2dn below. Here n = (0, 0, -1) and d = 5, so z
    // becomes 10 - z and the plane z = 5 stays put.
    for (int c = 0; c < 3; ++c)
      for (int row = 0; row < 3; ++row) r[c][row] = (row == c ? 1.0f : 0.0f) - 2.0f * n[row] * n[c];
    r[3] = Vector4(-2.0f * d * n, 1.0f);
    const Matrix4x4 mirrorView = view * r;
    const Vector3 p(mirrorView * Vector4(pos, 1.0f));
    const Vector3 cn = glm::normalize(Vector3(mirrorView * Vector4(n, 0.0f)));
    const Vector4 plane(cn, -glm::dot(p, cn));
    Matrix4x4 oblique = projection;
    // The far clip corner on the plane's side, taken back to view space. Scaling the plane so its
    // dot with q is 2, then subtracting row 3, puts q at depth 1 and points on the mirror at depth
    // -1, so the mirror becomes the near plane.
    const Vector4 q = glm::inverse(oblique) * Vector4(plane.x > 0 ? 1.0f : -1.0f, plane.y > 0 ? 1.0f : -1.0f, 1, 1);
    const Vector4 c = plane * (2.0f / glm::dot(plane, q));
    for (int col = 0; col < 4; ++col) oblique[col][2] = c[col] - oblique[col][3];
    result = oblique;
    // An empty rectangle would divide by zero. Otherwise the scale and shifts stretch minX..maxX
    // over the whole -1 to 1 range: the left edge, 2 * minX - 1, lands on -1 and the right edge on
    // 1.
    if (w > 0 && h > 0)
      scissored = glm::translate(Matrix4x4(1.0f), {-2 * minX / w, -2 * minY / h, 0}) *
                  glm::scale(glm::translate(Matrix4x4(1.0f), {1 / w - 1, 1 / h - 1, 0}), {1 / w, 1 / h, 1}) * projection;
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(scissored);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_FloorPlainGlmReflection);

}  // namespace
