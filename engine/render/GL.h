#pragma once
// GL: the immediate calls a component makes while its camera renders (Camera::onPreRender).
// What this stand-in cannot do: draw; a clear is only recorded, and the culling switch is
// kept for whoever reads it (Camera::onRender records it with each render).
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Camera;

struct GLClear {
  const Camera* camera;  // the camera rendering, null outside a render
  bool clearDepth;
  bool clearColor;
  Color backgroundColor;
};

class GL {
 public:
  static void Clear(bool clearDepth, bool clearColor, const Color& backgroundColor);
  [[nodiscard]] static int clears();
  // Called with every clear, for tools and tests that trace a frame.
  static std::function<void(const GLClear&)> onClear;

  // Back faces drawn instead of front ones (a reflection flips the winding); off by default.
  [[nodiscard]] static bool invertCulling();
  static void SetInvertCulling(bool invert);
};

}  // namespace engine
