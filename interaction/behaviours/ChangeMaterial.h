#pragma once
// ChangeMaterial: swaps the shared materials of renderers when an event wired in the editor
// calls ChanageMaterial(). An entry without a renderer is logged and skipped; the others
// are applied.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Roadmoor {

class ChangeMaterial : public engine::Component {
 public:
  struct SwapingObject {
    engine::Ref<engine::Renderer> renderer;
    std::vector<std::shared_ptr<engine::Material>> materials;
  };

  // Set in the editor.
  std::vector<SwapingObject> swapingObjects;

  void ChanageMaterial();
};

}  // namespace Roadmoor
