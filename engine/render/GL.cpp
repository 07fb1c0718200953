/*
 * Records clears and the culling switch in state shared by the whole program; the count rises
 * before onClear runs, so a listener reading clears() finds its own clear included.
 */
#include "engine/render/GL.h"

#include "engine/render/Camera.h"

namespace engine {
namespace {
int clearCount = 0;
bool invertedCulling = false;
}  // namespace

std::function<void(const GLClear&)> GL::onClear;

void GL::Clear(bool clearDepth, bool clearColor, const Color& backgroundColor) {
  ++clearCount;
  if (onClear) onClear({Camera::current(), clearDepth, clearColor, backgroundColor});
}

int GL::clears() { return clearCount; }

bool GL::invertCulling() { return invertedCulling; }
void GL::SetInvertCulling(bool invert) { invertedCulling = invert; }

}  // namespace engine
