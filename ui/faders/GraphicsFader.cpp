/*
 * Cross-fades two sets of graphics in one routine. Awake may fill the lists, BeginFade picks the
 * two alpha values and restarts the routine, and Fade starts the engine's cross-fades, waits, then
 * writes the end values. ForEachGraphic lets plain graphics and the target graphics of selectables
 * be handled alike, skipping references that are gone.
 */
#include "ui/faders/GraphicsFader.h"

namespace Roadmoor {

namespace {

template <class T>
void Detect(bool enabled, std::vector<engine::Ref<T>>& list, const engine::Node& node) {
  if (!enabled || !list.empty()) return;
  for (T* found : node.GetComponentsInChildren<T>()) list.emplace_back(found);
}

// The first call, of zero length, puts the graphic at the starting alpha, so the timed one does
// not begin from whatever an earlier fade left.
void FadeTo(engine::Graphic& graphic, float from, float to, float seconds) {
  graphic.CrossFadeAlpha(from, 0.0f, true);
  graphic.CrossFadeAlpha(to, seconds, false);
}

}  // namespace

void GraphicsFader::Awake() {
  Detect(autoDetectFadeInGraphics, fadeInGraphics, node());
  Detect(autoDetectFadeOutGraphics, fadeOutGraphics, node());
  Detect(autoDetectFadeInSelectables, fadeInSelectables, node());
  Detect(autoDetectFadeOutSelectables, fadeOutSelectables, node());
}

template <class F>
void GraphicsFader::ForEachGraphic(const std::vector<engine::Ref<engine::Graphic>>& graphics,
                                   const std::vector<engine::Ref<engine::Selectable>>& selectables, bool activeOnly,
                                   F&& f) {
  for (const auto& g : graphics)
    if (auto* graphic = g.Get(); graphic && (!activeOnly || graphic->isActiveAndEnabled())) f(*graphic);
  for (const auto& s : selectables) {
    auto* selectable = s.Get();
    if (!selectable || (activeOnly && !selectable->isActiveAndEnabled())) continue;
    if (auto* graphic = selectable->targetGraphic.Get()) f(*graphic);
  }
}

// With the default values, reverse gives in = 0 and out = 1, so the fade-in elements go from 1 to
// 0. The signal is not owned and must outlive the wait in Fade.
void GraphicsFader::BeginFade(bool reverse, SimpleSignal* signal) {
  skipSignal = signal;
  StopAllRoutines();
  const float in = reverse ? fadeOutAlphaValue : fadeInAlphaValue;
  const float out = reverse ? fadeInAlphaValue : fadeOutAlphaValue;
  StartRoutine(Fade(in, out));
}

engine::Routine GraphicsFader::Fade(float inValue, float outValue) {
  isFading_ = true;
  onBegin.Invoke();
  ForEachGraphic(fadeInGraphics, fadeInSelectables, true,
                 [&](engine::Graphic& g) { FadeTo(g, outValue, inValue, fadeInTime); });
  ForEachGraphic(fadeOutGraphics, fadeOutSelectables, true,
                 [&](engine::Graphic& g) { FadeTo(g, inValue, outValue, fadeInTime); });
  if (skipSignal)
    co_await skipSignal->WaitForSecondsSkippable(fadeInTime);
  else
    co_await engine::WaitSeconds(fadeInTime);
  // This pass includes inactive elements, which the passes above left out, so they have the right
  // alpha when shown later. It also completes a fade whose wait was skipped.
  ForEachGraphic(fadeInGraphics, fadeInSelectables, false,
                 [&](engine::Graphic& g) { g.CrossFadeAlpha(inValue, 0.0f, true); });
  ForEachGraphic(fadeOutGraphics, fadeOutSelectables, false,
                 [&](engine::Graphic& g) { g.CrossFadeAlpha(outValue, 0.0f, true); });
  // Cleared before onEnd, so listeners already see IsFading() as false.
  isFading_ = false;
  onEnd.Invoke();
}

}  // namespace Roadmoor
