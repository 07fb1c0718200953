#pragma once
// Primitive shapes made in code: a node named after the shape with a mesh filter over its own
// mesh and a mesh renderer, at the origin of its parent.
// What this stand-in cannot do: shapes other than the cube, their colliders.
#include "engine/core/Node.h"

namespace engine {

enum class PrimitiveType { Cube };

// A new node "Cube" (of the unit cube's eight corners) as the last child of parent, or at
// the root of the active scene without one.
Node& CreatePrimitive(PrimitiveType type, Node* parent = nullptr);

}  // namespace engine
