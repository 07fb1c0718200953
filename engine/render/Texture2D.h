#pragma once
// Texture2D: a picture held in memory, row by row from the bottom (pixel (0, 0) is the
// bottom left), read on the main thread (a configuration asset in content):
//   {"type": "engine.Texture2D", "fields": {"width": 2, "height": 1,
//                                           "pixels": [[1, 0, 0, 1], [0, 0, 0, 1]]}}
// Pixels missing from the list read as transparent black. A picture made in code may take its
// pixels from the active render texture (ReadPixels); in RGB24 every pixel it holds is opaque.
// ImageConversion.h encodes it as PNG and decodes one.
// What this stand-in cannot do: mipmaps, compression, wrap modes but clamp.
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/ConfigAsset.h"

namespace engine {

// How a picture keeps its pixels; RGB24 has no alpha.
enum class TextureFormat { RGBA32, RGB24 };

class Texture2D : public ConfigAsset {
 public:
  Texture2D() = default;
  Texture2D(int width, int height, std::vector<Color> pixels);
  // Transparent black (opaque black in RGB24); the picture never has mipmaps here.
  Texture2D(int width, int height, TextureFormat format, bool mipChain);

  // Coordinates outside the picture are clamped to its edge.
  [[nodiscard]] Color GetPixel(int x, int y) const;
  // Bilinear between the four nearest pixel centres; u and v run from 0 to 1 across the
  // picture and are clamped at its edges.
  [[nodiscard]] Color GetPixelBilinear(float u, float v) const;

  // Copies the rectangle `source` of the active render texture (in its pixels, from its
  // bottom left) to (destX, destY) of this picture; what falls outside either is left out.
  // Without an active render texture nothing is read, one error.
  void ReadPixels(const Rect& source, int destX, int destY);
  // Nothing to upload headless: kept for its callers.
  void Apply() {}

  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
  TextureFormat format = TextureFormat::RGBA32;
};

}  // namespace engine
