#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/UIChanges.h"

namespace engine {

void Graphic::OnEnable() { UIChanges::Mark(); }

void Graphic::OnDisable() { UIChanges::Mark(); }

void Graphic::CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha) {
  Color target = targetColor;
  if (!useAlpha) target.a = rendererColor_.a;
  StartTween(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color target = rendererColor_;
  target.a = alpha;
  StartTween(target, duration, ignoreTimeScale);
}

void Graphic::StartTween(const Color& target, float duration, bool ignoreTimeScale) {
  if (tween_.IsRunning()) StopRoutine(tween_);
  tween_ = {};
  if (duration <= 0.0f || !node().activeInHierarchy()) {
    rendererColor_ = target;
    return;
  }
  tween_ = StartRoutine(Tween(rendererColor_, target, duration, ignoreTimeScale));
}

Routine Graphic::Tween(Color from, Color to, float duration, bool ignoreTimeScale) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    co_await NextFrame();
    elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    rendererColor_ = glm::mix(from, to, std::clamp(elapsed / duration, 0.0f, 1.0f));
  }
}

}  // namespace engine
