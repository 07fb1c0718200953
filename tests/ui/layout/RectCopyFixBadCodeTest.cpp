/*
 * Checks that the component copies the size delta of a referenced RectTransform onto the one on
 * its own node as frames run. Two sizes are set in turn, with a frame after each.
 */
#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/RectTransform.h"
#include "ui/layout/RectCopyFixBadCode.h"

namespace {

TEST(RectCopyFixBadCodeTest, CopiesTheReferencesSizeDeltaEveryFrameWhileBothExist) {
  engine::testing::HeadlessWorld world;
  auto& reference = world.CreateWith<engine::RectTransform>("Reference");
  auto& node = world.CreateNode("Copy");
  auto& own = node.AddComponent<engine::RectTransform>();
  auto& copy = node.AddComponent<RectCopyFixBadCode>();
  copy.rectReference = &reference;
  reference.SetSizeDelta({300, 40});
  world.Step();
  EXPECT_EQ(own.sizeDelta(), engine::Vector2(300, 40));
  reference.SetSizeDelta({320, 40});
  world.Step();
  EXPECT_EQ(own.sizeDelta(), engine::Vector2(320, 40));

  // With the reference gone, the last copied size stays and no error is logged.
  engine::Object::Destroy(&reference);
  world.Step();
  EXPECT_EQ(own.sizeDelta(), engine::Vector2(320, 40));
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
