#pragma once
// Collider: what physics collides a node with; here only a party to ignored pairs
// (Physics::IgnoreCollision).
// What this stand-in cannot do: shapes, contacts, triggers, raycasts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider : public Component {
 private:
  friend class Physics;
  std::vector<Ref<Collider>> ignored_;
};

}  // namespace engine
