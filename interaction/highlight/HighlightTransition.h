#pragma once
// HighlightTransition: one object's highlight: a private copy of the asset's material,
// appended to every renderer on the object and below it while the highlight shows, and the
// object's local scale when the transition was made.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Roadmoor {

class HighlightAsset;

class HighlightTransition {
 public:
  // The asset must outlive the transition.
  HighlightTransition(engine::Node& sceneNode, const HighlightAsset& highlightAsset);

  engine::Ref<engine::Node> sceneNode;
  const HighlightAsset* highlightAsset;
  std::shared_ptr<engine::Material> material;
  engine::Vector3 startScale;

  // Appends the material copy to every renderer on the node and below it, inactive ones too.
  void OnStartHighlight();
  // Removes every occurrence of the material copy from those renderers.
  void OnEndHighlight();
  // Sets the amount (0 at rest, 1 at full highlight, clamped): the material's float and,
  // when the asset allows it, the node's scale.
  void Update(float normalizedTime);
};

}  // namespace Roadmoor
