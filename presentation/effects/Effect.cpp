#include "presentation/effects/Effect.h"

#include "engine/core/Node.h"
#include "interaction/SceneObjectRegistry.h"

namespace Roadmoor {

bool Effect::needsSerialization() const {
  if (neverSerialize) return false;
  return velocity != 0 || active != defaultActive;
}

Tarnwick::Persistence::SerializableEffect Effect::GetSerializable() const {
  return {.name = node().name(), .active = active, .velocity = velocity};
}

void Effect::RestoreFromSerializable(const Tarnwick::Persistence::SerializableEffect& seff) {
  active = seff.active;
  velocity = seff.velocity;
}

void Effect::OnEnable() {
  if (!hasDefault) {
    defaultActive = active;
    hasDefault = true;
  }
  if (SceneObjectRegistry::HasRideRoot()) SceneObjectRegistry::RegisterAsset<Effect>(*this);
}

void Effect::OnDisable() {
  if (SceneObjectRegistry::HasRideRoot()) SceneObjectRegistry::DeregisterAsset<Effect>(*this);
}

}  // namespace Roadmoor
