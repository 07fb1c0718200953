#pragma once
// Texture2D: a picture held in memory, row by row from the bottom (pixel (0, 0) is the
// bottom left), read on the main thread (a configuration asset in content):
//   {"type": "engine.Texture2D", "fields": {"width": 2, "height": 1,
//                                           "pixels": [[1, 0, 0, 1], [0, 0, 0, 1]]}}
// Pixels missing from the list read as transparent black.
// What this stand-in cannot do: image files, mipmaps, compression, wrap modes but clamp.
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/ConfigAsset.h"

namespace engine {

class Texture2D : public ConfigAsset {
 public:
  Texture2D() = default;
  Texture2D(int width, int height, std::vector<Color> pixels);

  // Coordinates outside the picture are clamped to its edge.
  [[nodiscard]] Color GetPixel(int x, int y) const;
  // Bilinear between the four nearest pixel centres; u and v run from 0 to 1 across the
  // picture and are clamped at its edges.
  [[nodiscard]] Color GetPixelBilinear(float u, float v) const;

  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

}  // namespace engine
