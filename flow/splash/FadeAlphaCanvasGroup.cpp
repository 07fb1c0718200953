/*
 * Runs a timed fade on the update hub: FadeIn and FadeOut note direction and duration and register
 * OnUpdate, which takes itself off again once the time is used up. Finished is cleared at the
 * start and set last, so a caller can poll it.
 */
#include "flow/splash/FadeAlphaCanvasGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

void FadeAlphaCanvasGroup::Awake() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (disableOnAwake) node().SetActive(false);
}

void FadeAlphaCanvasGroup::FadeIn(float fadeSeconds) { StartFade(true, fadeSeconds); }
void FadeAlphaCanvasGroup::FadeOut(float fadeSeconds) { StartFade(false, fadeSeconds); }

void FadeAlphaCanvasGroup::StartFade(bool in, float fadeSeconds) {
  Finished = false;
  fadeIn = in;
  fadeTimeInSeconds = fadeSeconds;
  if (SplashScreenUpdater::IsInstantiated())
    SplashScreenUpdater::Instance()->StartUpdating(UpdateAction(this, &FadeAlphaCanvasGroup::OnUpdate));
}

void FadeAlphaCanvasGroup::StopUpdating() {
  if (SplashScreenUpdater::IsInstantiated())
    SplashScreenUpdater::Instance()->StopUpdating(UpdateAction(this, &FadeAlphaCanvasGroup::OnUpdate));
}

void FadeAlphaCanvasGroup::OnUpdate() {
  auto* group = canvasGroup.Get();
  // The end is handled one tick after the time runs out. A fade of 1 second at 0.4 per frame
  // counts 0.4, 0.8 and 1.2, and the fourth tick sets the exact alpha and raises the event.
  if (elapsedTimeInSeconds < fadeTimeInSeconds) {
    elapsedTimeInSeconds += engine::Time::deltaTime();
    const float linear = std::clamp(elapsedTimeInSeconds / (fadeTimeInSeconds + 0.001f), 0.0f, 1.0f);
    if (group) group->alpha = fadeIn ? linear : 1.0f - linear;
    return;
  }
  StopUpdating();
  if (group) group->alpha = fadeIn ? 1.0f : 0.0f;
  (fadeIn ? fadeInEvent : fadeOutEvent).Invoke();
  elapsedTimeInSeconds = 0.0f;
  Finished = true;
}

}  // namespace Roadmoor
