/*
 * Runs an instancing benchmark component in a headless world and checks the compute buffers it
 * fills, the indirect draw it issues and the way its instance count changes. The fixture supplies
 * a mesh, a material and an output text, and Bench wires them to a new component. Tests then step
 * the world and read the results from the component, the material and the static counters of the
 * graphics layer. A changed count reaches the buffers one frame later, so checks on buffers need a
 * further step.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Text.h"
#include "platform/testDMII.h"

namespace Roadmoor::testing {
namespace {

using InstancingArgs = std::array<std::uint32_t, 5>;

// The benchmark over a mesh of two sub-meshes, with its text, at a frame time of 1/64 s.
class InstancingBenchTest : public ::testing::Test {
 protected:
  InstancingBenchTest() {
    // 1/64 has an exact binary form, so frame times add up without rounding: 16 frames give
    // exactly 0.25 s.
    w.world().SetHeadlessStep(1.0 / 64.0);
    // The 36 indices cover both sub-meshes, 6 for the first and 30 for the second.
    mesh->triangles.assign(36, 0);
    mesh->subMeshes = {{.indexStart = 0, .indexCount = 6, .baseVertex = 0},
                       {.indexStart = 6, .indexCount = 30, .baseVertex = 4}};
  }

  testDMII& Bench(bool increase = false) {
    engine::Node& node = w.CreateNode("Bench");
    // The node is inactive while the fields are set, so the component becomes active with its
    // mesh, material and text in place.
    node.SetActive(false);
    auto& bench = node.AddComponent<testDMII>();
    bench.instanceMesh = mesh;
    bench.instanceMaterial = material;
    bench.txtOutput = &text;
    bench.increaseBufferOverTime = increase;
    bench.baseColor = {1.0f, 0.5f, 0.25f, 1.0f};
    node.SetActive(true);
    return bench;
  }

  engine::testing::HeadlessWorld w;
  std::shared_ptr<engine::Mesh> mesh = std::make_shared<engine::Mesh>();
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
  engine::Text& text = w.CreateWith<engine::Text>("Output");
};

TEST_F(InstancingBenchTest, BuildsItsBuffersForTheMaterialAndDrawsIndirect) {
  // The buffer and draw counters are static and carry over between tests, so only differences from
  // a starting value mean anything.
  const int buffersBefore = engine::ComputeBuffer::liveCount();
  testDMII& bench = Bench();
  // The mesh has two sub-meshes, so 7 is out of range and must become 1, the last valid index.
  bench.subMeshIndex = 7;
  const int draws = engine::Graphics::indirectDraws();
  w.Step();

  EXPECT_EQ(bench.subMeshIndex, 1) << "clamped to the mesh's sub-meshes";
  // An ASSERT, because the lines below go through these pointers.
  ASSERT_TRUE(bench.positionBuffer() && bench.colorBuffer() && bench.argsBuffer());
  // Five 32-bit values of 4 bytes each.
  EXPECT_EQ(bench.argsBuffer()->stride(), 20);
  // For sub-mesh 1 the values are its 30 indices, 1000 instances, first index 6, base vertex 4 and
  // first instance 0, in the order an indirect indexed draw reads them.
  EXPECT_EQ(bench.argsBuffer()->Get<InstancingArgs>(0), (InstancingArgs{30, 1000, 6, 4, 0}));
  EXPECT_EQ(material->GetBuffer("positionBuffer"), bench.positionBuffer());
  EXPECT_EQ(material->GetBuffer("colorBuffer"), bench.colorBuffer());
  EXPECT_EQ(bench.positionBuffer()->count(), 1000);
  EXPECT_EQ(bench.positionBuffer()->stride(), 16);
  for (int i = 0; i < 1000; ++i) {
    const auto position = bench.positionBuffer()->Get<engine::Vector4>(i);
    const auto colour = bench.colorBuffer()->Get<engine::Vector4>(i);
    // Distance is measured in the x-z plane, as y is a separate offset of at most 2. The margins
    // of 1e-3 allow for float rounding.
    const float distance = std::hypot(position.x, position.z);
    ASSERT_GE(distance, 20.0f - 1e-3f) << i;
    ASSERT_LE(distance, 100.0f + 1e-3f) << i;
    ASSERT_LE(std::abs(position.y), 2.0f) << i;
    ASSERT_GE(position.w, 0.05f) << i;
    ASSERT_LE(position.w, 0.25f) << i;
    // baseColor × (1 − d / 150) × [0.25, 1]: each channel keeps baseColor's proportions.
    const float shade = 1.0f - distance / 150.0f;
    ASSERT_NEAR(colour.g, colour.r * 0.5f, 1e-5f) << i;
    // At distance 75 the shade is 0.5, so red must lie between 0.125 and 0.5.
    ASSERT_GE(colour.r, shade * 0.25f - 1e-3f) << i;
    ASSERT_LE(colour.r, shade + 1e-3f) << i;
  }

  EXPECT_EQ(engine::Graphics::indirectDraws(), draws + 1);
  const engine::IndirectDraw& draw = engine::Graphics::lastIndirectDraw();
  EXPECT_EQ(draw.mesh, mesh);
  EXPECT_EQ(draw.subMeshIndex, 1);
  EXPECT_EQ(draw.bufferWithArgs, bench.argsBuffer());
  EXPECT_EQ(draw.bounds.size, engine::Vector3(100.0f));
  EXPECT_EQ(draw.lightProbeUsage, engine::LightProbeUsage::BlendProbes);
  EXPECT_EQ(text.text(), "Instances: 1000 \nFPS: 64");

  EXPECT_EQ(engine::ComputeBuffer::liveCount(), buffersBefore + 3);
  bench.SetEnabled(false);
  EXPECT_EQ(engine::ComputeBuffer::liveCount(), buffersBefore) << "released on disable";
}

TEST_F(InstancingBenchTest, GrowsByItsStartCountOnlyAboveThirtyFramesPerSecond) {
  struct Case {
    const char* name;
    double frameTime;
    int frames;
    int expected;
  };
  // Growth needs both 10 frames and 0.25 s. At 64 fps the time is the later limit: 15 frames last
  // 0.234 s and 16 last 0.25 s. At 30 fps, 40 frames last 1.33 s and pass both limits, so only the
  // frame rate holds the count at 1000.
  for (const Case& c :
       {Case{"64 fps: 10 frames and 0.25 s after 16 frames", 1.0 / 64.0, 16, 2000},
        Case{"64 fps: not before", 1.0 / 64.0, 15, 1000},
        Case{"64 fps: twice after 32 frames", 1.0 / 64.0, 32, 3000},
        Case{"30 fps: never", 1.0 / 30.0, 40, 1000}, Case{"20 fps: never", 1.0 / 20.0, 40, 1000}}) {
    SCOPED_TRACE(c.name);
    w.world().SetHeadlessStep(c.frameTime);
    testDMII& bench = Bench(true);
    w.Step(c.frames);
    EXPECT_EQ(bench.instanceCount, c.expected);
    EXPECT_EQ(bench.numInstancesPerUpdate, 1000);
    // The cases share one world, material and text, so the old bench is destroyed and a step run
    // before the next one is built.
    engine::Object::Destroy(&bench.node());
    w.Step();
  }
}

TEST_F(InstancingBenchTest, TheHorizontalAxisMovesTheCountWithinItsLimitsAndTheBuffersFollow) {
  testDMII& bench = Bench();
  w.Step();
  engine::InputScript::Hold(engine::KeyCode::D);
  w.Step();
  // One frame with the key held adds 40000 to the starting 1000.
  EXPECT_EQ(bench.instanceCount, 41000);
  w.Step();
  EXPECT_EQ(bench.instanceCount, 81000);
  EXPECT_EQ(bench.cachedInstanceCount(), 41000) << "rebuilt the frame after each change";
  EXPECT_EQ(bench.positionBuffer()->count(), 41000);
  engine::InputScript::Release(engine::KeyCode::D);
  engine::InputScript::Hold(engine::KeyCode::A);
  // The four frames give 41000, 1000, then 1 in place of -39000, and 1 again.
  w.Step(4);
  EXPECT_EQ(bench.instanceCount, 1) << "never below one instance";
  engine::InputScript::Release(engine::KeyCode::A);
  // With no key held the count rests, and the buffers catch up with it. Element 1 of the arguments
  // is the instance count.
  w.Step(2);
  EXPECT_EQ(bench.argsBuffer()->Get<InstancingArgs>(0)[1], 1u);
}

}  // namespace
}  // namespace Roadmoor::testing
