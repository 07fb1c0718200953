// The look-at screen's test component.
#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"
#include "interaction/lookat/LookAtCallTest.h"

namespace Roadmoor::testing {
namespace {

TEST(LookAtCallTest, WritesItsLineOnlyWhenItsEventIsRaised) {
  engine::testing::HeadlessWorld w;
  auto& test = w.CreateWith<LookAtCallTest>("Test");
  w.Step();
  test.ActivateLookAtEvent();
  EXPECT_FALSE(w.log().Contains("The player looked at the desired object"));
  test.onLookAt.Invoke();
  EXPECT_EQ(w.log().Matching("The player looked at the desired object").size(), 1u);
}

}  // namespace
}  // namespace Roadmoor::testing
