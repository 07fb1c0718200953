/*
 * Checks the grass parts that work without a loader or spawner: chunk geometry, the division of
 * the terrain into chunks, fade and colour values, and vegetation tangents. The calculator is
 * stateful: asking for a chunk's centre also stores that chunk's rectangle, and the point queries
 * that follow are answered inside it. The material and mesh tests look for results in the shared
 * objects themselves.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "ride/VegetationShaderHelper.h"
#include "tests/ride/grass/GrassTestSupport.h"

namespace Roadmoor::testing {
namespace {

TEST(GrassPositionCalculator, ChunksAreCutFromTheTerrainCornerAndPointsPlacedInTheLastOne) {
  GrassPositionCalculator calculator;
  calculator.numChunks = {32, 16};  // 64 wide, 128 deep
  // Chunk (2, 3) starts 2 * 64 = 128 and 3 * 128 = 384 from the terrain corner; half a chunk more
  // gives the centre at 160 and 448. The call also selects the chunk for the checks below.
  EXPECT_EQ(calculator.CalcWorldPositionOfChunk({2, 3}), Vector3(-1024 + 160, 0, -1024 + 448));
  EXPECT_EQ(calculator.chunkPosDimWS, Vector4(-1024 + 128, -1024 + 384, 64, 128));
  EXPECT_EQ(calculator.chunkPosDimLSN, Vector4(128.0f / 2048, 384.0f / 2048, 1.0f / 32, 1.0f / 16));
  EXPECT_EQ(calculator.CalcUVPos({0.5f, 1.0f}), engine::Vector2(160.0f / 2048, 512.0f / 2048));
  EXPECT_EQ(calculator.CalcPosWS({0.5f, 1.0f}), Vector3(-1024 + 160, 0, -1024 + 512));
  // x = 0 is halfway across, so 0.5 * 513 = 256.5; z = 1024 is the far edge and gives the full
  // 513.
  EXPECT_EQ(calculator.WorldPosToTerrainXY({0, 5, 1024}, {513, 513}), engine::Vector2(256.5f, 513.0f));

  GrassPositionCalculator none;  // no chunks: empty rectangles, not a division by zero
  EXPECT_EQ(none.CalcWorldPositionOfChunk({1, 1}), Vector3(-1024, 0, -1024));
}

TEST(GrassSystemSettings, ChunkSizeIsAnIntegerDivisionAndZeroWithoutChunks) {
  engine::testing::HeadlessWorld world;
  auto& settings = world.CreateWith<GrassSystemSettings>("Grass Settings");
  settings.numChunks = {32, 0};
  EXPECT_EQ(settings.chunkDim(), Vector2Int(64, 0));
  settings.numChunks = {3, 2000};
  // 2048 / 3 is cut to 682 and 2048 / 2000 to 1.
  EXPECT_EQ(settings.chunkDim(), Vector2Int(682, 1));
  // The calculator keeps the values of its first use.
  settings.PositionCalculator();
  settings.numChunks = {1, 1};
  EXPECT_EQ(settings.PositionCalculator().numChunks, Vector2Int(3, 2000));
}

TEST(GrassSystemMaterialConfig, ApplyWritesColoursAndFadesIntoTheSharedMaterials) {
  GrassSystemMaterialConfig config;
  config.UseQualityConfig(30.0f, 70.0f);
  config.baseColor = {0.2f, 0.6f, 0.1f, 1.0f};
  config.nearColor = {0.9f, 0.9f, 0.5f, 1.0f};
  auto plain = std::make_shared<engine::Material>(), tinted = std::make_shared<engine::Material>();
  config.materials = {{.material = plain, .fadeStartDelta = -5.0f, .fadeLengthDelta = 10.0f},
                      {},  // no material: skipped
                      {.material = tinted, .overrideBaseColor = true, .baseColor = {1, 0, 0, 1}}};
  config.Apply();
  EXPECT_EQ(plain->GetColor("_baseColor"), config.baseColor);
  EXPECT_EQ(plain->GetColor("_nearColor"), config.nearColor);
  // 30 - 5 = 25 and 70 + 10 = 80; the tinted entry sets no deltas and keeps the length of 70.
  EXPECT_EQ(plain->GetFloat("_FadeStart"), 25.0f);
  EXPECT_EQ(plain->GetFloat("_FadeLength"), 80.0f);
  EXPECT_EQ(tinted->GetColor("_baseColor"), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(tinted->GetFloat("_FadeLength"), 70.0f);
}

TEST(VegetationShaderHelper, TangentsPointFromTheObjectToEachVertexOnTheSharedMesh) {
  engine::testing::HeadlessWorld world;
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {{10, 0, 0}, {0, 3, 4}, {0, 0, 5}};
  mesh->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
  engine::Node& bush = world.CreateNode("Bush");
  // Inactive until the mesh and position are in place, so that the helper wakes with both set.
  bush.SetActive(false);
  bush.SetPosition({0, 0, 5});
  bush.AddComponent<engine::MeshFilter>().sharedMesh = mesh;
  bush.AddComponent<VegetationShaderHelper>();
  bush.SetActive(true);
  ASSERT_EQ(mesh->tangents.size(), 3u);
  // The object's position is subtracted from the vertex as stored: (10, 0, 0) - (0, 0, 5) = (10,
  // 0, -5), normalized, with w = 1.
  EXPECT_NEAR(glm::distance(mesh->tangents[0], Vector4(glm::normalize(Vector3(10, 0, -5)), 1)), 0.0f, 1e-6f);
  EXPECT_NEAR(
      glm::distance(mesh->tangents[1], Vector4(0, 3.0f / std::sqrt(10.0f), -1.0f / std::sqrt(10.0f), 1)),
      0.0f, 1e-6f);
  EXPECT_EQ(mesh->tangents[2], Vector4(0, 0, 0, 1));  // a vertex at the object's position
  EXPECT_EQ(mesh->normals[0], Vector3(0, 1, 0));
}

}  // namespace
}  // namespace Roadmoor::testing
