#pragma once
// RawImage: a user-interface picture that shows a texture as it is, such as what a camera
// renders into, or a still picture; tinted by its colour, drawn with its material when set.
// What this stand-in cannot do: uv rectangles, drawing.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  std::shared_ptr<RenderTexture> texture;
  // Shown where no render texture is set.
  std::shared_ptr<Texture2D> picture;
  std::shared_ptr<Material> material;
};

}  // namespace engine
