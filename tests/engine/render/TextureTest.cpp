#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(Texture2D, BilinearBetweenPixelCentresAndClampedAtTheEdges) {
  // Bottom row black, white; top row red, (0.5, 0.5, 0.5).
  const Texture2D texture(2, 2, {{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}});
  struct Case {
    float u, v;
    float red;
  };
  for (const Case c : {Case{0.25f, 0.25f, 0.0f}, Case{0.75f, 0.25f, 1.0f}, Case{0.5f, 0.25f, 0.5f},
                       Case{0.0f, 0.0f, 0.0f}, Case{-3.0f, 0.25f, 0.0f}, Case{1.5f, 0.25f, 1.0f},
                       Case{0.25f, 0.75f, 1.0f}, Case{0.5f, 0.5f, 0.625f}, Case{0.375f, 0.25f, 0.25f}}) {
    EXPECT_FLOAT_EQ(texture.GetPixelBilinear(c.u, c.v).r, c.red) << c.u << ", " << c.v;
  }
  EXPECT_FLOAT_EQ(texture.GetPixelBilinear(0.5f, 0.5f).g, 0.375f);
}

TEST(Texture2D, MissingPixelsAndEmptyPicturesReadTransparentBlack) {
  const Texture2D short_(2, 2, {{1, 1, 1, 1}});
  EXPECT_EQ(short_.GetPixel(1, 1), Color(0.0f));
  EXPECT_EQ(short_.GetPixel(-5, -5), Color(1.0f));
  EXPECT_EQ(Texture2D().GetPixelBilinear(0.5f, 0.5f), Color(0.0f));
}

}  // namespace
}  // namespace engine
