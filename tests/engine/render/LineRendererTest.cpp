/*
 * Checks that a line's points follow its count, that indices outside it are ignored on writing and
 * read as zero, and that shrinking the line keeps its memory for later growth.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

TEST(LineRenderer, PointsFollowTheCountAndAShorterLineKeepsItsStorage) {
  testing::HeadlessWorld world;
  auto& line = world.CreateNode("Cable").AddComponent<LineRenderer>();
  EXPECT_TRUE(line.useWorldSpace);
  const std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
  line.SetPositions(points);
  ASSERT_EQ(line.positionCount(), 3);
  EXPECT_EQ(line.GetPosition(2), Vector3(2, 1, 0));
  // Kept to show below that going from 3 points to 2 and back to 3 reuses the same allocation.
  const Vector3* storage = line.positions().data();

  line.SetPositionCount(2);
  line.SetPosition(1, {5, 5, 5});
  line.SetPosition(2, {9, 9, 9});  // past the end: ignored
  EXPECT_EQ(line.positionCount(), 2);
  EXPECT_EQ(line.GetPosition(1), Vector3(5, 5, 5));
  EXPECT_EQ(line.GetPosition(2), Vector3(0.0f));
  EXPECT_EQ(line.GetPosition(-1), Vector3(0.0f));
  line.SetPositions(points);
  EXPECT_EQ(line.positions().data(), storage) << "no new storage for as many points as before";

  // A negative count is taken as zero.
  line.SetPositionCount(-4);
  EXPECT_EQ(line.positionCount(), 0);
}

}  // namespace
}  // namespace engine
