#include "engine/data/EngineTypes.h"

#include "engine/core/Node.h"
#include "engine/data/Reflection.h"

namespace engine {

void RegisterEngineTypes() { Reflect<Node>("engine.Node").Method("SetActive", &Node::SetActive); }

}  // namespace engine
