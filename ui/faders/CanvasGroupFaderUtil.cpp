/*
 * Moves a canvas group's alpha towards 1 or 0, one step per OnUpdate call. FadeIn and FadeOut just
 * store a callback and set two flags that exclude each other, so nothing moves until the owner
 * calls OnUpdate.
 */
#include "ui/faders/CanvasGroupFaderUtil.h"

#include <utility>

namespace Roadmoor {

void CanvasGroupFaderUtil::FadeIn(std::function<void()> onFadeInDoneCallback) {
  onFadeInDone = std::move(onFadeInDoneCallback);
  fadeIn = true;
  fadeOut = false;
}

void CanvasGroupFaderUtil::FadeOut(std::function<void()> onFadeOutDoneCallback) {
  onFadeOutDone = std::move(onFadeOutDoneCallback);
  fadeOut = true;
  fadeIn = false;
}

void CanvasGroupFaderUtil::ForceSetAlpha(float alpha) {
  if (auto* g = group.Get()) g->alpha = alpha;
}

void CanvasGroupFaderUtil::OnUpdate(float deltaTime) {
  auto* g = group.Get();
  if (!g || (!fadeIn && !fadeOut)) return;
  // The added 0.001 keeps the division finite when fadeSeconds is 0: a frame of 0.016 s then gives
  // a step of 16, which ends the fade in that call.
  const float step = deltaTime / (fadeSeconds + 0.001f);
  // The callback is taken out before it runs, so it may start the next fade.
  std::function<void()> done;
  if (fadeIn) {
    g->alpha += step;
    if (g->alpha < 1.0f) return;
    g->alpha = 1.0f;
    fadeIn = false;
    done = std::exchange(onFadeInDone, nullptr);
  } else {
    g->alpha -= step;
    if (g->alpha > 0.0f) return;
    g->alpha = 0.0f;
    fadeOut = false;
    done = std::exchange(onFadeOutDone, nullptr);
  }
  if (done) done();
}

}  // namespace Roadmoor
