/*
 * Fades a node's canvas group with one routine, Fade, that serves both directions. FadeIn and
 * FadeOut ask CanFade first, stop a running fade of the opposite direction, then either jump to
 * the end state and run the callback before returning, or start Fade. The supressAuto flag keeps
 * OnEnable and OnDisable from reacting when the class itself switches the node.
 */
#include "ui/faders/FadeAlpha.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Tarnwick::UI {

void FadeAlpha::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void FadeAlpha::OnEnable() {
  if (!hookActivationChange || supressAuto || !canvasGroup) return;
  // Fade starts from the current alpha, so at 1 it would have nothing to do. A linear fade-out
  // leaves exactly that value on the hidden node.
  if (canvasGroup->alpha == 1.0f) canvasGroup->alpha = 0.0f;
  FadeIn(nullptr);
}

void FadeAlpha::OnDisable() {
  // The engine stops the running fade with the node; the flag it took comes back.
  ReleaseInteraction();
  // supressAuto is set while SetActiveQuietly runs, so the deactivation that ends a fade-out does
  // not schedule another one.
  if (!hookActivationChange || supressAuto) return;
  // A node cannot be activated again while it is being deactivated.
  if (auto* world = engine::World::TryCurrent())
    world->CallDelayed(this, engine::Delegate<void()>(this, &FadeAlpha::FadeOutDeferred));
}

void FadeAlpha::FadeIn(OnPostFadeFunc postEvent) { FadeIn(std::move(postEvent), defaultFadeSeconds, false); }

void FadeAlpha::FadeIn(OnPostFadeFunc postEvent, float fadeSeconds, bool animateFromCurve) {
  if (!CanFade(animateFromCurve)) return;
  Stop(fadeOutRoutine);
  // A hidden node starts from alpha 0, while one already showing keeps its alpha: a linear
  // fade-out reversed at 0.4 climbs on from 0.4.
  if (fadeSeconds > 0.0f && !node().activeSelf()) {
    SetActiveQuietly(true);
    canvasGroup->alpha = 0.0f;
  }
  // With a positive fade time, a node still inactive after the activation above has an inactive
  // parent.
  if (fadeSeconds <= 0.0f || !node().activeInHierarchy()) {
    SetActiveQuietly(true);
    canvasGroup->alpha = 1.0f;
    if (postEvent) postEvent();
    return;
  }
  fadeInRoutine = StartRoutine(Fade(true, std::move(postEvent), fadeSeconds, animateFromCurve));
}

void FadeAlpha::FadeOut(OnPostFadeFunc postEvent) { FadeOut(std::move(postEvent), defaultFadeSeconds, false); }

void FadeAlpha::FadeOut(OnPostFadeFunc postEvent, float fadeSeconds, bool animateFromCurve) {
  if (!CanFade(animateFromCurve)) return;
  Stop(fadeInRoutine);
  if (fadeSeconds <= 0.0f || !node().activeInHierarchy()) {
    SetActiveQuietly(false);
    canvasGroup->alpha = 0.0f;
    if (postEvent) postEvent();
    return;
  }
  fadeOutRoutine = StartRoutine(Fade(false, std::move(postEvent), fadeSeconds, animateFromCurve));
}

void FadeAlpha::FadeOutDeferred() {
  SetActiveQuietly(true);
  FadeOut(nullptr);
}

engine::Routine FadeAlpha::Fade(bool fadingIn, OnPostFadeFunc postEvent, float fadeSeconds, bool animateFromCurve) {
  HoldInteraction();
  if (animateFromCurve) {
    float t = 0.0f;
    while (t < fadeSeconds) {
      co_await engine::NextFrame();
      if (!canvasGroup) co_return;
      t += engine::Time::deltaTime();
      canvasGroup->alpha = animationCurve.Evaluate(fadingIn ? t / fadeSeconds : 1.0f - t / fadeSeconds);
    }
    // The last step can overshoot: with fadeSeconds 1, t may go from 0.99 to 1.01 and the curve is
    // read past its end, so the exact end value is set here.
    canvasGroup->alpha = fadingIn ? 1.0f : 0.0f;
    co_return;
  }
  const float step = 1.0f / (fadeSeconds + 0.001f);
  float progress = canvasGroup->alpha;
  while (fadingIn ? progress < 1.0f : progress > 0.0f) {
    co_await engine::NextFrame();
    if (!canvasGroup) co_return;
    progress += (fadingIn ? step : -step) * engine::Time::deltaTime();
    canvasGroup->alpha = std::clamp(progress, 0.0f, 1.0f);
  }
  // Full alpha is set after a fade-out too. The node is deactivated a few lines below, before the
  // routine waits again, and OnEnable takes an alpha of 1 as the sign to restart from 0.
  canvasGroup->alpha = 1.0f;
  ReleaseInteraction();
  if (fadingIn) {
    fadeInRoutine = {};
  } else {
    SetActiveQuietly(false);
    fadeOutRoutine = {};
  }
  if (postEvent) postEvent();
}

bool FadeAlpha::CanFade(bool animateFromCurve) {
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();  // asked before the node first woke
  if (!canvasGroup) {
    engine::Log::Error("[FadeAlpha] No canvas group to fade on " + Describe(), this);
    return false;
  }
  if (animateFromCurve && animationCurve.keys().empty()) {
    engine::Log::Error("[FadeAlpha] No animation curve to fade along on " + Describe(), this);
    return false;
  }
  return true;
}

// Puts back the previous flag rather than false, so a call made while supressAuto is already set
// does not clear it early.
void FadeAlpha::SetActiveQuietly(bool active) {
  const bool was = supressAuto;
  supressAuto = true;
  node().SetActive(active);
  supressAuto = was;
}

void FadeAlpha::Stop(engine::RoutineHandle& routine) {
  if (!routine.IsRunning()) return;
  StopRoutine(routine);
  routine = {};
  ReleaseInteraction();
}

// Records the flag just once per hold. A second fade begun while the flag is held would otherwise
// read the false written below and later restore that as the original value.
void FadeAlpha::HoldInteraction() {
  if (!holdingInteraction_) {
    interactableBeforeFade_ = canvasGroup->interactable;
    holdingInteraction_ = true;
  }
  if (disableInteraction) canvasGroup->interactable = false;
}

// Does nothing unless the flag is held, so the end of a fade and the OnDisable that follows it can
// both call this.
void FadeAlpha::ReleaseInteraction() {
  if (!holdingInteraction_) return;
  holdingInteraction_ = false;
  if (canvasGroup) canvasGroup->interactable = interactableBeforeFade_;
}

}  // namespace Tarnwick::UI
