#pragma once
// DebugSelectByPhysicalScreenSize: a developer tool that picks one scene node by the
// device's physical screen size; others read the node it chose. Only the choice is kept
// here; the selection itself comes with the developer tools.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class DebugSelectByPhysicalScreenSize : public engine::Component {
 public:
  engine::Ref<engine::Node> selectedSceneNode;
};

}  // namespace Roadmoor
