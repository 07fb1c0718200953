/*
 * Runs a cross-fade as a coroutine that suspends twice, first for the pre-delay and then for the
 * length of the fade. Starting alphas are set with zero-duration calls before the timed calls go
 * out, so the fade does not depend on what alpha a graphic had before.
 */
#include "platform/TestFadeInFadeOut.h"

namespace Roadmoor {
namespace {

void FadeTestSetAlpha(engine::Graphic* graphic, float alpha, float duration) {
  if (graphic) graphic->CrossFadeAlpha(alpha, duration, false);
}

}  // namespace

engine::Routine TestFadeInFadeOut::FadeRoutine() {
  auto delay = engine::WaitSeconds(fadePreDelay);
  co_await delay;
  onBegin.Invoke();

  FadeTestSetAlpha(fadeFromImage.Get(), 1.0f, 0.0f);
  for (const auto& image : fadeFromImages) FadeTestSetAlpha(image.Get(), 1.0f, 0.0f);
  FadeTestSetAlpha(fadeToImage.Get(), 0.0f, 0.0f);
  for (const auto& image : fadeToImages) FadeTestSetAlpha(image.Get(), 0.0f, 0.0f);
  for (const auto& button : fadeInButtons) {
    if (!button) continue;
    FadeTestSetAlpha(button->targetGraphic.Get(), 0.0f, 0.0f);
    FadeTestSetAlpha(button->targetGraphic.Get(), 1.0f, fadeInTime);
  }
  FadeTestSetAlpha(fadeFromImage.Get(), 0.0f, fadeInTime);
  for (const auto& image : fadeFromImages) FadeTestSetAlpha(image.Get(), 0.0f, fadeInTime);
  FadeTestSetAlpha(fadeToImage.Get(), 1.0f, fadeInTime);
  for (const auto& image : fadeToImages) FadeTestSetAlpha(image.Get(), 1.0f, fadeInTime);

  // The timed calls only start the fades, so the routine waits out the same fadeInTime before it
  // hides nodes and reports the end.
  auto fade = engine::WaitSeconds(fadeInTime);
  co_await fade;
  for (const auto& node : deactivateAfterFade)
    if (node) node->SetActive(false);
  onEnd.Invoke();
}

}  // namespace Roadmoor
