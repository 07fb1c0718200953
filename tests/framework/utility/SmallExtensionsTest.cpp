/*
 * Checks small helpers for callbacks, sequences, maps, vectors and matrices, and a value type for
 * success or failure. Most of the tests compare plain values. The tests of PickRandom and CopyAll
 * create a headless world first, because one draws from the world's random generator and the other
 * reports a shared key in its log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>

#include "engine/testing/HeadlessWorld.h"
#include "framework/utility/DictionaryExtensions.h"
#include "framework/utility/IEnumerableExtensions.h"
#include "framework/utility/MatrixExtensions.h"
#include "framework/utility/SystemActionExtensions.h"
#include "framework/utility/TryOp.h"
#include "framework/utility/VectorExtensions.h"

namespace {

TEST(InvokeAndConsume, ClearsTheFieldBeforeCalling) {
  std::function<void(int)> field;
  int oldRuns = 0, newRuns = 0;
  // The callback assigns to the field it was called from. That works only if the callable is moved
  // out first: clearing the field afterwards would wipe the replacement, and running in place
  // would destroy the function during its own call.
  field = [&](int value) {
    ++oldRuns;
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(field);  // already consumed while it runs
    field = [&](int) { ++newRuns; };
  };
  Tarnwick::InvokeAndConsume(field, 5);
  EXPECT_EQ(oldRuns, 1);
  EXPECT_EQ(newRuns, 0);
  ASSERT_TRUE(field);
  Tarnwick::InvokeAndConsume(field, 1);
  EXPECT_EQ(newRuns, 1);
  EXPECT_FALSE(field);
  Tarnwick::InvokeAndConsume(field, 1);  // nothing set: nothing runs
}

TEST(PickRandom, StaysInsideTheSequence) {
  engine::testing::HeadlessWorld world;
  std::vector<int> empty, one{42}, many{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  // The result is a pointer into the container, so an empty sequence can answer with null and the
  // last check can compare addresses.
  EXPECT_EQ(Tarnwick::Extensions::PickRandom(empty), nullptr);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(*Tarnwick::Extensions::PickRandom(one), 42);

  // Seed 3 draws exactly 1.0 after 1,414,715 draws: the top of the range names the last element.
  world.world().random().InitState(3);
  // These draws are thrown away so that the next one, made inside PickRandom, is exactly 1.0.
  // Mapped straight onto 17 elements it would give index 17, one past the end.
  for (int i = 0; i < 1414715; ++i) world.world().random().value();
  EXPECT_EQ(Tarnwick::Extensions::PickRandom(many), &many.back());
}

TEST(DictionaryExtensions, CopyAllStopsAtTheFirstSharedKey) {
  engine::testing::HeadlessWorld world;
  std::map<std::string, int> target{{"b", 0}};
  const std::map<std::string, int> source{{"a", 1}, {"b", 2}, {"c", 3}};
  EXPECT_FALSE(CopyAll(target, source));
  // The map is walked in key order: a is copied, b is already there and ends the run, and c is
  // never reached. The copied a stays, and b keeps its 0.
  EXPECT_EQ(target, (std::map<std::string, int>{{"a", 1}, {"b", 0}}));
  ASSERT_EQ(world.log().entries.size(), 1u);
  EXPECT_EQ(world.log().entries[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(world.log().entries[0].message.ends_with("Key: b"));

  AddOrSet(target, "b", 5);
  AddOrSet(target, "d", 6);
  EXPECT_EQ(target["b"], 5);
  EXPECT_EQ(GetValueOrNull(target, "d"), 6);
  int x = 0;
  const std::map<int, int*> pointers{{1, &x}};
  EXPECT_EQ(GetValueOrNull(pointers, 1), &x);
  EXPECT_EQ(GetValueOrNull(pointers, 2), nullptr);
}

TEST(VectorExtensions, Values) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(IsWellDefined(engine::Vector3(1, 2, 3)));
  EXPECT_FALSE(IsWellDefined(engine::Vector3(1, nan, 0)));
  EXPECT_FALSE(IsWellDefined(engine::Vector2(-inf, 0)));
  // Each component has its own factor, held to the range 0 to 1: 0.5 gives 5, while 2.0 gives the
  // end value 10 and not 20.
  EXPECT_EQ(Lerp({0, 0}, {10, 10}, {0.5f, 2.0f}), engine::Vector2(5, 10));
  EXPECT_EQ(Lerp({0, 0}, {10, 10}, {-1.0f, 0.25f}), engine::Vector2(0, 2.5f));
  // The differences are 1, 2 and 2, so the sum of squares is 1 + 4 + 4 = 9.
  EXPECT_EQ(SqrDistance({1, 2, 3}, {0, 0, 1}), 9.0f);
  EXPECT_EQ(ZXY(engine::Vector3(1, 2, 3)), engine::Vector3(3, 1, 2));
  EXPECT_EQ(YX(engine::Vector3(1, 2, 3)), engine::Vector2(2, 1));
}

TEST(MatrixExtensions, CopyToALargerMatrix) {
  const std::vector<std::vector<int>> from{{1, 2}, {3, 4}};
  std::vector<std::vector<int>> to(3, std::vector<int>(3, 0));
  CopyTo(from, to);
  EXPECT_EQ(to, (std::vector<std::vector<int>>{{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}));
  std::vector<std::vector<int>> small(1, std::vector<int>(2, 0));
  // The target has a single row, so the second source row has nowhere to go.
  EXPECT_THROW(CopyTo(from, small), std::out_of_range);
}

TEST(TryOp, Values) {
  using Tarnwick::Utility::TryOp;
  // Checked at compile time, so these constants and functions must stay constexpr.
  static_assert(TryOp::Success.Succeeded() && TryOp::Failure.Failed() && TryOp::FromBool(false).Failed());
  EXPECT_TRUE(TryOp(true).Succeeded());
}

}  // namespace
