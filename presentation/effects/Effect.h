#pragma once
// Effect: a camera effect, a named visual state with a level from 0 (off) to 1 (fully on)
// and a fade direction (velocity: 1 in, -1 out, 0 resting). While enabled it is kept in
// the scene-object registry as an Effect under its node's name (when a ride root exists),
// and a checkpoint saves it when it is away from its rest. This least form keeps the level
// and direction and hands the level to the concrete effect; fading comes with the effects.
#include "engine/core/Component.h"
#include "framework/savegame/SerializableEffect.h"

namespace Roadmoor {

class Effect : public engine::Component {
 public:
  // Set in the editor.
  float active = 0.0f;
  bool neverSerialize = false;

  // Run time.
  int velocity = 0;
  bool hasDefault = false;
  float defaultActive = 0.0f;

  // Never for neverSerialize; otherwise while fading or away from the level of its first
  // enabling.
  [[nodiscard]] bool needsSerialization() const;
  [[nodiscard]] Tarnwick::Persistence::SerializableEffect GetSerializable() const;
  // Level and direction from the save.
  void RestoreFromSerializable(const Tarnwick::Persistence::SerializableEffect& seff);

  // Applies the shaped level.
  virtual void Evaluate(float activeCurveEvaluated) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Roadmoor
