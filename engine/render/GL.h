#pragma once
// GL: the immediate calls a component makes while its camera renders (Camera::onPreRender).
// What this stand-in cannot do: draw; a clear is only recorded.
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
};

}  // namespace engine
