#pragma once
// RawImage: a user-interface picture that shows a texture as it is, such as what a camera
// renders into.
// What this stand-in cannot do: show a Texture2D, uv rectangles, colours, drawing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class RawImage : public Component {
 public:
  std::shared_ptr<RenderTexture> texture;
};

}  // namespace engine
