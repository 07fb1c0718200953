#pragma once
// EffectModule: a listener on the Effect of its node. While enabled its five operations hang
// on the effect's five events; disabled, it takes them off again. Without an effect on the
// node it listens to nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "presentation/effects/Effect.h"

namespace Roadmoor {

class EffectModule : public engine::Component {
 public:
  engine::Ref<Effect> effect;

  virtual void OnUpdateWithValue(float t) = 0;
  virtual void OnFinishedEffect() {}
  virtual void OnStopEffect() {}
  virtual void OnUpdateEffect() {}
  virtual void OnStartEffect() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Roadmoor
