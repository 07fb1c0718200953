/*
 * Steps a canvas group fader by hand with chosen time steps and checks alpha, the fade-in flag and
 * the callback counts.
 */
#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"
#include "ui/faders/CanvasGroupFaderUtil.h"

namespace {

TEST(CanvasGroupFaderUtil, FadesPerUpdateAndRunsEachCallbackOnce) {
  engine::testing::HeadlessWorld world;
  auto& group = world.CreateWith<engine::CanvasGroup>("Crosshair");
  group.alpha = 0;
  Roadmoor::CanvasGroupFaderUtil fader(&group, 0.5f);
  int in = 0, out = 0;
  fader.FadeIn([&] { ++in; });
  fader.OnUpdate(0.25f);
  // The fader divides by slightly more than its 0.5 s, so a quarter second gives about 0.499.
  EXPECT_NEAR(group.alpha, 0.25f / 0.501f, 1e-5f);
  fader.OnUpdate(0.3f);
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_FALSE(fader.fadeIn);
  // An update after the end must not run the callback again.
  fader.OnUpdate(0.3f);
  EXPECT_EQ(in, 1);

  // A fade-out cancels the fade-in half-way; the fade-in's callback never runs.
  fader.FadeIn([&] { ++in; });
  fader.FadeOut([&] { ++out; });
  EXPECT_FALSE(fader.fadeIn);
  for (int i = 0; i < 10; ++i) fader.OnUpdate(0.1f);
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_EQ(in, 1);
  EXPECT_EQ(out, 1);
  fader.ForceSetAlpha(0.7f);
  EXPECT_EQ(group.alpha, 0.7f);
}

}  // namespace
