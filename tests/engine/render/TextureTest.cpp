/*
 * Checks pictures held in memory: sampling between pixels, reading beyond the data, copying from a
 * render texture and converting to and from PNG. Pixels are listed row by row from the bottom, and
 * many expected values depend on that order. The render texture test needs a camera to fill its
 * source first and RenderTexture's static active texture to be set before ReadPixels() finds
 * anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

TEST(Texture2D, BilinearBetweenPixelCentresAndClampedAtTheEdges) {
  // Bottom row black, white; top row red, (0.5, 0.5, 0.5).
  const Texture2D texture(2, 2, {{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}});
  struct Case {
    float u, v;
    float red;
  };
  // With two pixels across, their centres lie at 0.25 and 0.75, so u = 0.375 is a quarter of the
  // way from 0 to 1. At (0.5, 0.5) all four count equally: (0 + 1 + 1 + 0.5) / 4 = 0.625. Clamping
  // shows at u = 1.5, which gives 1; wrapping round would give 0.5.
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
  // Coordinates outside clamp to the nearest pixel, here (0, 0), the only one given; (1, 1) is
  // inside the picture but has no data.
  EXPECT_EQ(short_.GetPixel(-5, -5), Color(1.0f));
  EXPECT_EQ(Texture2D().GetPixelBilinear(0.5f, 0.5f), Color(0.0f));
}

TEST(Texture2D, ReadPixelsCopiesTheActiveRenderTextureInsideBothPictures) {
  testing::HeadlessWorld w;
  auto& camera = w.CreateWith<Camera>("Camera");
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.2f, 0.4f, 0.6f, 0.0f};
  camera.targetTexture = std::make_shared<RenderTexture>(3, 2, 24);
  camera.Render();
  EXPECT_EQ(camera.targetTexture->GetPixel(2, 1), Color(0.2f, 0.4f, 0.6f, 1.0f)) << "its background, opaque";
  camera.clearFlags = CameraClearFlags::Depth;
  // White differs from the first background, so a colour clear by mistake would show.
  camera.backgroundColor = {1, 1, 1, 1};
  camera.Render();
  EXPECT_EQ(camera.targetTexture->GetPixel(0, 0), Color(0.2f, 0.4f, 0.6f, 1.0f)) << "clearing depth only keeps the colour";

  Texture2D picture(4, 4, TextureFormat::RGB24, false);
  picture.ReadPixels(Rect{0, 0, 3, 2}, 0, 0);
  EXPECT_EQ(picture.GetPixel(0, 0), Color(0, 0, 0, 1)) << "no active render texture: nothing read";
  RenderTexture::SetActive(camera.targetTexture);
  // Of source columns 1 to 3 only 1 and 2 exist, and they land on columns 2 and 3. Of the two rows
  // only the first fits, as row 3, so exactly two pixels change.
  picture.ReadPixels(Rect{1, 0, 3, 2}, 2, 3);  // one column past the texture, one row past the picture
  // The active texture is static and would otherwise stay set for later tests.
  RenderTexture::SetActive(nullptr);
  EXPECT_EQ(picture.GetPixel(2, 3), Color(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(picture.GetPixel(3, 3), Color(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(picture.GetPixel(2, 2), Color(0, 0, 0, 1));
  EXPECT_EQ(w.log().entries.size(), 1u) << "one error for the read without a texture";
}

TEST(ImageConversion, PicturesSurviveAPngRoundTripWithTheirRowsInPlace) {
  struct Case {
    const char* name;
    TextureFormat format;
    Color top, bottom, expectedTop;
  };
  // Top and bottom differ so that a vertical flip shows: PNG stores the top row first, while these
  // pictures start at the bottom.
  for (const Case& c : {Case{"RGBA keeps alpha", TextureFormat::RGBA32, {1, 0, 0, 0.2f}, {0, 0, 1, 1}, {1, 0, 0, 0.2f}},
                        Case{"RGB is opaque", TextureFormat::RGB24, {0, 1, 0, 0.2f}, {0, 0, 1, 1}, {0, 1, 0, 1}}}) {
    SCOPED_TRACE(c.name);
    Texture2D picture(2, 2, {c.bottom, c.bottom, c.top, c.top});
    picture.format = c.format;
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(picture);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    Texture2D decoded;
    std::string error;
    ASSERT_TRUE(ImageConversion::LoadImage(decoded, png, error)) << error;
    ASSERT_EQ(decoded.width, 2);
    ASSERT_EQ(decoded.height, 2);
    for (int channel = 0; channel < 4; ++channel) {
      // Half a step of an 8-bit channel is the most that rounding can cost.
      EXPECT_NEAR(decoded.GetPixel(1, 1)[channel], c.expectedTop[channel], 0.5f / 255) << channel;
      EXPECT_NEAR(decoded.GetPixel(0, 0)[channel], c.bottom[channel], 0.5f / 255) << channel;
    }
  }
}

TEST(ImageConversion, DamagedBytesAndEmptyPicturesAreRefused) {
  testing::HeadlessWorld w;
  Texture2D picture(1, 1, {{1, 1, 1, 1}});
  std::string error;
  // The data starts like a PNG but ends after 7 bytes, before its 8-byte signature is complete.
  EXPECT_FALSE(ImageConversion::LoadImage(picture, {0x89, 'P', 'N', 'G', 1, 2, 3}, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(picture.width, 1) << "the picture as it was";
  EXPECT_TRUE(ImageConversion::EncodeToPNG(Texture2D()).empty());
}

}  // namespace
}  // namespace engine
