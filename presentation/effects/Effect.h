#pragma once
// Effect: a camera effect, a named visual state with a level (active) from 0 (off) to 1
// (fully on) that fades towards 0 or 1 (velocity: 1 in, -1 out, 0 resting). While enabled it
// is kept in the scene-object registry as an Effect under its node's name (when a ride root
// exists), and a checkpoint saves it when it is away from its rest.
//
// StartEffect and StopEffect set the direction and put the fade step on the general hub
// (once; it keeps running while the game is paused and stands still at time scale 0). Each
// step moves the level by frame time / fadeDuration, ends the fade at 0 or 1 (a fade out
// raises onFinishedEffect there), hands the level shaped by curve to Evaluate (only while
// the node is active and the component enabled), then raises onUpdateEffect and
// onUpdateWithValue with the raw level; the step leaves the hub once the direction is 0.
// A duration of 0 or less reaches the end in one step. Main thread only.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "engine/data/Reflection.h"
#include "framework/savegame/SerializableEffect.h"

namespace Roadmoor {

class UpdateManager;

class Effect : public engine::Component {
 public:
  // Set in the editor.
  float active = 0.0f;
  bool separateInOutFades = false;
  float fadeInDuration = 1.0f;
  engine::AnimationCurve fadeInCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float fadeOutDuration = 1.0f;
  engine::AnimationCurve fadeOutCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool neverSerialize = false;
  engine::BoundEvent<> onStartEffect;
  engine::BoundEvent<> onUpdateEffect;
  engine::BoundEvent<> onStopEffect;
  engine::BoundEvent<> onFinishedEffect;
  engine::BoundEvent<float> onUpdateWithValue;

  // Run time.
  int velocity = 0;
  bool hasDefault = false;
  float defaultActive = 0.0f;

  // The fade out's own curve and duration while fading out with separate fades, else the
  // fade in's.
  [[nodiscard]] const engine::AnimationCurve& curve() const {
    return separateInOutFades && velocity < 0 ? fadeOutCurve : fadeInCurve;
  }
  [[nodiscard]] float fadeDuration() const {
    return separateInOutFades && velocity < 0 ? fadeOutDuration : fadeInDuration;
  }
  [[nodiscard]] float adjustedFadeOutDuration() const { return separateInOutFades ? fadeOutDuration : fadeInDuration; }

  // Fades in. A duration of 0 or more becomes fadeInDuration, a curve fadeInCurve, both
  // for every later fade.
  void StartEffect() { StartEffect(-1.0f, nullptr); }
  void StartEffect(float fadeDuration) { StartEffect(fadeDuration, nullptr); }
  void StartEffect(float fadeDuration, const engine::AnimationCurve* customCurve);
  // Fades out.
  void StopEffect();
  // Applies the level once when a fade runs, then leaves the hub; level and direction stay.
  void SkipFadeInOut();
  // Evaluates the shaped level when the node is active and the component enabled.
  bool UpdateActive();

  // Never for neverSerialize; otherwise while fading or away from the level of its first
  // enabling.
  [[nodiscard]] bool needsSerialization() const;
  [[nodiscard]] Tarnwick::Persistence::SerializableEffect GetSerializable() const;
  // Level and direction from the save: a fade goes on, a resting level is applied at once.
  // An edited save's level is clamped to 0..1 (not a number: the default level) and its
  // direction read by sign, with one warning.
  void RestoreFromSerializable(const Tarnwick::Persistence::SerializableEffect& seff);

  // Applies the shaped level.
  virtual void Evaluate(float activeCurveEvaluated) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void FadeStep();

  engine::Ref<UpdateManager> updateManager_;
};

// The editor's fields of Effect, for the reflection of each concrete effect T.
template <class T>
engine::TypeBuilder<T>& EffectFields(engine::TypeBuilder<T>& t) {
  return t.Field("active", static_cast<float T::*>(&Effect::active), 0.0f)
      .Field("separateInOutFades", static_cast<bool T::*>(&Effect::separateInOutFades), false)
      .Field("fadeInDuration", static_cast<float T::*>(&Effect::fadeInDuration), 1.0f)
      .Field("fadeInCurve", static_cast<engine::AnimationCurve T::*>(&Effect::fadeInCurve),
             engine::AnimationCurve::Linear(0, 0, 1, 1))
      .Field("fadeOutDuration", static_cast<float T::*>(&Effect::fadeOutDuration), 1.0f)
      .Field("fadeOutCurve", static_cast<engine::AnimationCurve T::*>(&Effect::fadeOutCurve),
             engine::AnimationCurve::Linear(0, 0, 1, 1))
      .Field("neverSerialize", static_cast<bool T::*>(&Effect::neverSerialize), false)
      .Field("onStartEffect", static_cast<engine::BoundEvent<> T::*>(&Effect::onStartEffect))
      .Field("onUpdateEffect", static_cast<engine::BoundEvent<> T::*>(&Effect::onUpdateEffect))
      .Field("onStopEffect", static_cast<engine::BoundEvent<> T::*>(&Effect::onStopEffect))
      .Field("onFinishedEffect", static_cast<engine::BoundEvent<> T::*>(&Effect::onFinishedEffect))
      .Field("onUpdateWithValue", static_cast<engine::BoundEvent<float> T::*>(&Effect::onUpdateWithValue))
      .Method("StartEffect", static_cast<void (Effect::*)()>(&Effect::StartEffect))
      .Method("StopEffect", &Effect::StopEffect)
      .Method("SkipFadeInOut", &Effect::SkipFadeInOut);
}

}  // namespace Roadmoor
