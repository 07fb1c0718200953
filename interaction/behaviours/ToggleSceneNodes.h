#pragma once
// ToggleSceneNodes: Toggle(), from events wired in the editor, flips the own active flag of
// each listed node, then of the node each listed screen-size selector chose. Missing nodes
// and selectors are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "platform/DebugSelectByPhysicalScreenSize.h"

namespace Roadmoor {

class ToggleSceneNodes : public engine::Component {
 public:
  // Set in the editor.
  std::vector<engine::Ref<engine::Node>> sceneNodesToToggle;
  std::vector<engine::Ref<DebugSelectByPhysicalScreenSize>> getSceneNodesToToggleFrom;

  void Toggle() {
    for (const auto& sceneNode : sceneNodesToToggle)
      if (sceneNode) sceneNode->SetActive(!sceneNode->activeSelf());
    for (const auto& selector : getSceneNodesToToggleFrom)
      if (engine::Node* chosen = selector ? selector->selectedSceneNode.Get() : nullptr)
        chosen->SetActive(!chosen->activeSelf());
  }
};

}  // namespace Roadmoor
