/*
 * Connects a module to the Effect beside it for as long as the module is enabled. OnEnable stores
 * the effect it found and OnDisable uses that stored one, so both act on the same object. A
 * listener added in one needs the same object and method removed in the other.
 */
#include "presentation/effects/EffectModule.h"

#include "engine/core/Node.h"

namespace Roadmoor {

void EffectModule::OnEnable() {
  // Searched at each enabling, which replaces whatever effect held before.
  effect = node().GetComponent<Effect>();
  Effect* e = effect.Get();
  if (!e) return;
  e->onStartEffect.AddListener({this, &EffectModule::OnStartEffect});
  e->onUpdateEffect.AddListener({this, &EffectModule::OnUpdateEffect});
  e->onStopEffect.AddListener({this, &EffectModule::OnStopEffect});
  e->onFinishedEffect.AddListener({this, &EffectModule::OnFinishedEffect});
  e->onUpdateWithValue.AddListener({this, &EffectModule::OnUpdateWithValue});
}

void EffectModule::OnDisable() {
  Effect* e = effect.Get();
  if (!e) return;
  e->onStartEffect.RemoveListener({this, &EffectModule::OnStartEffect});
  e->onUpdateEffect.RemoveListener({this, &EffectModule::OnUpdateEffect});
  e->onStopEffect.RemoveListener({this, &EffectModule::OnStopEffect});
  e->onFinishedEffect.RemoveListener({this, &EffectModule::OnFinishedEffect});
  e->onUpdateWithValue.RemoveListener({this, &EffectModule::OnUpdateWithValue});
}

}  // namespace Roadmoor
