/*
 * The record shares ownership of the draw's resources until the next draw.
 */
#include "engine/render/Graphics.h"

namespace engine {

void Graphics::DrawMeshInstancedIndirect(IndirectDraw draw) {
  last_ = std::move(draw);
  ++draws_;
}

}  // namespace engine
