#pragma once
// ReplaceChildrenWithTemplates: what an editor tool needs to replace a node's children with
// copies of a template; nothing runs while the game runs.
#include <memory>

#include "engine/core/Component.h"
#include "engine/data/NodeTemplate.h"

namespace Roadmoor {

class ReplaceChildrenWithTemplates : public engine::Component {
 public:
  std::shared_ptr<engine::NodeTemplate> replacementTemplate;
};

}  // namespace Roadmoor
