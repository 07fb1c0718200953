/*
 * Stores a picture as a flat list of colours, pixel (x, y) at y * width + x. ReadPixels fills it
 * from the active render texture, while GetPixel reads it with clamped coordinates and
 * GetPixelBilinear blends four such reads.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Texture2D::Texture2D(int width_, int height_, std::vector<Color> pixels_)
    : width(width_), height(height_), pixels(std::move(pixels_)) {}

// The size of pixels is worked out from the members width and height, already clamped to 0 or
// more, so they must stay declared before pixels.
Texture2D::Texture2D(int width_, int height_, TextureFormat format_, bool /*mipChain*/)
    : width(std::max(width_, 0)),
      height(std::max(height_, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
             Color(0.0f, 0.0f, 0.0f, format_ == TextureFormat::RGB24 ? 1.0f : 0.0f)),
      format(format_) {}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  const std::shared_ptr<RenderTexture>& from = RenderTexture::active();
  if (!from) {
    Log::Error("ReadPixels: no active render texture");
    return;
  }
  // The list may be shorter than the picture; the writes below need the full size.
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color(0.0f));
  // Both edges are cut to whole pixels before subtracting: xMin 1.5 and xMax 4.5 give start 1 and
  // width 3.
  const int sx = static_cast<int>(source.xMin()), sy = static_cast<int>(source.yMin());
  const int w = static_cast<int>(source.xMax()) - sx, h = static_cast<int>(source.yMax()) - sy;
  for (int y = 0; y < h; ++y) {
    const int ty = destY + y, fy = sy + y;
    // Each pixel is tested against both pictures, so a partly overlapping rectangle still copies
    // its overlap, without shifting it.
    if (ty < 0 || ty >= height || fy < 0 || fy >= from->height) continue;
    for (int x = 0; x < w; ++x) {
      const int tx = destX + x, fx = sx + x;
      if (tx < 0 || tx >= width || fx < 0 || fx >= from->width) continue;
      Color c = from->GetPixel(fx, fy);
      if (format == TextureFormat::RGB24) c.a = 1.0f;
      pixels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) + static_cast<std::size_t>(tx)] = c;
    }
  }
}

Color Texture2D::GetPixel(int x, int y) const {
  if (width <= 0 || height <= 0) return Color(0.0f);
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const std::size_t i =
      static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  // Pixels missing from a short list read as transparent black.
  return i < pixels.size() ? pixels[i] : Color(0.0f);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (width <= 0 || height <= 0 || !std::isfinite(u) || !std::isfinite(v)) return Color(0.0f);
  // Pixel centres sit at half steps; outside the outermost centres the edge colour holds.
  const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width) - 0.5f;
  const float y = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height) - 0.5f;
  // With width 2, u = 0.5 gives x = 0.5, an equal mix of columns 0 and 1. At u = 0, x is -0.5 and
  // the columns are -1 and 0, which GetPixel clamps to the same edge pixel.
  const float x0 = std::floor(x), y0 = std::floor(y);
  const float fx = x - x0, fy = y - y0;
  const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
  const Color bottom = glm::mix(GetPixel(ix, iy), GetPixel(ix + 1, iy), fx);
  const Color top = glm::mix(GetPixel(ix, iy + 1), GetPixel(ix + 1, iy + 1), fx);
  return glm::mix(bottom, top, fy);
}

}  // namespace engine
