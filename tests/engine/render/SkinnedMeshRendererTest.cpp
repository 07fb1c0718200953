/*
 * Checks that blend shape weights are clamped to 0 to 100 and that an index outside the shapes
 * reads as 0.
 */
#include <gtest/gtest.h>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

TEST(SkinnedMeshRendererTest, WeightsStayWithinTheShapesAndZeroToHundred) {
  testing::HeadlessWorld world;
  auto& mesh = world.CreateWith<SkinnedMeshRenderer>("Face");
  mesh.SetBlendShapeCount(2);
  mesh.SetBlendShapeWeight(0, 120.0f);
  mesh.SetBlendShapeWeight(1, -5.0f);
  mesh.SetBlendShapeWeight(2, 50.0f);
  EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(0), 100.0f);
  EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(1), 0.0f);
  EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(-1), 0.0f);
  // Four calls stray outside the limits, two by weight and two by index, but only two messages are
  // logged.
  EXPECT_EQ(world.log().entries.size(), 2u);
}

}  // namespace
}  // namespace engine
