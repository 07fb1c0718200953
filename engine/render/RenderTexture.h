#pragma once
// RenderTexture: a texture a camera renders into (Camera::targetTexture). Create makes its
// buffers, Release frees them; the texture itself goes with its last holder. The textures
// alive are counted, so a caller that makes one per showing can be seen to leak.
// It holds RGBA pixels, transparent black when made; headless a camera rendering into it fills
// them with a colour of its own (Camera.h), the only drawing there is, so they are kept as that
// one colour and a fill costs nothing per pixel. The active render texture is the one pixel
// reads take from (Texture2D::ReadPixels); none by default.
// What this stand-in cannot do: formats, anti-aliasing, mipmaps.
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class RenderTexture {
 public:
  RenderTexture(int width, int height, int depth) : width(width), height(height), depth(depth) { ++alive_; }
  ~RenderTexture() { --alive_; }
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  const int width, height;
  const int depth;  // bits of the depth buffer

  void Create() { created_ = true; }
  void Release() { created_ = false; }
  [[nodiscard]] bool IsCreated() const { return created_; }

  // Transparent black outside the texture.
  [[nodiscard]] Color GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color{0, 0, 0, 0};
    return fill_;
  }
  void Fill(const Color& color) { fill_ = color; }

  [[nodiscard]] static int aliveCount() { return alive_; }

  [[nodiscard]] static const std::shared_ptr<RenderTexture>& active() { return active_; }
  static void SetActive(std::shared_ptr<RenderTexture> texture) { active_ = std::move(texture); }

 private:
  bool created_ = false;
  Color fill_{0, 0, 0, 0};
  static inline int alive_ = 0;
  static inline std::shared_ptr<RenderTexture> active_;
};

}  // namespace engine
