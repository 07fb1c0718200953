#include "ui/UIManager.h"

#include "engine/core/Time.h"
#include "interaction/RegisteredInteractable.h"
#include "vr/OXR.h"
#include "vr/OXRScreenFader.h"

namespace Roadmoor::UI {

void UIManager::Init() {
  if (auto* markers = interactableController.Get()) markers->Init();
}

void UIManager::DisplayLookAt(RegisteredInteractable& interactable) { displayedLookAt_ = &interactable; }

void UIManager::FadeOutScene(float fadeDuration, const engine::Color& fadeColor) {
  if (VR::OXR::enabled) {
    if (VR::OXRScreenFader::instance) VR::OXRScreenFader::instance->FadeToColor(fadeDuration, fadeColor);
    return;
  }
  fadeColor_ = fadeColor;
  StopRoutine(fade_);
  if (fadeDuration <= 0.0f || !node().activeInHierarchy()) {
    fadeAlpha_ = 1.0f;
    return;
  }
  fade_ = StartRoutine(Fade(fadeDuration));
}

engine::Routine UIManager::Fade(float fadeDuration) {
  const float from = fadeAlpha_;
  for (float t = 0.0f; t < fadeDuration; t += engine::Time::unscaledDeltaTime()) {
    fadeAlpha_ = from + (1.0f - from) * (t / fadeDuration);
    co_await engine::NextFrame();
  }
  fadeAlpha_ = 1.0f;
}

void UIManager::DisplayScreenText(std::string_view key, float displayDuration) {
  if (displayDuration <= 0) return;
  screenTextKey_.assign(key);
  screenTextDuration_ = displayDuration;
  ++screenTextCount_;
}

}  // namespace Roadmoor::UI
