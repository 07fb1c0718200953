/*
 * Destroys the node that owns the component, whatever _targetPlatforms holds.
 */
#include "platform/BuildTimeSceneNode.h"

#include "engine/core/Node.h"

namespace Cindervale {

void BuildTimeSceneNode::ProcessAsset() { engine::Object::DestroyImmediate(&node()); }

}  // namespace Cindervale
