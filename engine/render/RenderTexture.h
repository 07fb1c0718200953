#pragma once
// RenderTexture: a texture a camera renders into (Camera::targetTexture). Create makes its
// buffers, Release frees them; the texture itself goes with its last holder. The textures
// alive are counted, so a caller that makes one per showing can be seen to leak.
// What this stand-in cannot do: hold pixels (nothing is drawn), formats, anti-aliasing.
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

  [[nodiscard]] static int aliveCount() { return alive_; }

 private:
  bool created_ = false;
  static inline int alive_ = 0;
};

}  // namespace engine
