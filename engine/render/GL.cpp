#include "engine/render/GL.h"

#include "engine/render/Camera.h"

namespace engine {
namespace {
int clearCount = 0;
}  // namespace

std::function<void(const GLClear&)> GL::onClear;

void GL::Clear(bool clearDepth, bool clearColor, const Color& backgroundColor) {
  ++clearCount;
  if (onClear) onClear({Camera::current(), clearDepth, clearColor, backgroundColor});
}

int GL::clears() { return clearCount; }

}  // namespace engine
