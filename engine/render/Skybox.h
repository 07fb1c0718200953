#pragma once
// Skybox: a camera's own sky, drawn in place of the scene's (RenderSettings) by the camera on
// the same node. Headless nothing is drawn; the material is kept for whoever reads it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Skybox : public Component {
 public:
  std::shared_ptr<Material> material;
};

}  // namespace engine
