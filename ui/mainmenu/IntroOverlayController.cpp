#include "ui/mainmenu/IntroOverlayController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "ui/localization/LocalizationService.h"

namespace Roadmoor {

void IntroOverlayController::Init() {
  using Tarnwick::Services::ServiceLocator;
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  inputService = locator ? locator->GetService<InputService>() : nullptr;
  localizationService = locator ? locator->GetService<Tarnwick::Services::LocalizationService>() : nullptr;
  for (const auto& fader : introFaders)
    if (fader) fader->node().SetActive(false);
  if (auto* localization = localizationService.Get()) {
    for (const IntroText& entry : introTexts)
      if (entry.text) localization->SetTextMeshTextByKey(entry.locaKey, entry.text.Get(), nullptr);
  } else if (!introTexts.empty()) {
    engine::Log::Warning("[Main] [IntroOverlay] No LocalizationService: the intro's texts stay as they are", this);
  }
  isInitialized = true;
}

void IntroOverlayController::StartIntro(std::function<void()> onFinished) {
  if (!isInitialized) {
    engine::Log::Info("[Main] [IntroOverlay] Not initialized!", this);
    if (onFinished) onFinished();
    return;
  }
  onEnd = std::move(onFinished);
  engine::Log::Info("[Main] [IntroOverlay] Starting Fade Stuff!", this);
  skipSignal.ResetSignal();
  skipRoutine = StartRoutine(SkipRoutine());
  StartRoutine(FadeRoutine());
}

engine::Routine IntroOverlayController::SkipRoutine() {
  while (true) {
    RoadmoorPlayerActions* actions = inputService ? inputService->PlayerActions() : nullptr;
    if (actions && actions->WasSkipInputPressedOnValidDevice()) skipSignal.SendSignal();
    co_await engine::NextFrame();
  }
}

engine::Routine IntroOverlayController::Fade(engine::Ref<GraphicsFader> fader, bool reverse) {
  if (!fader) co_return;
  faderEnded = false;
  const engine::Delegate<void()> ended(this, &IntroOverlayController::OnFaderEnded);
  fader->onEnd += ended;
  fader->BeginFade(reverse, &skipSignal);
  while (fader && !faderEnded) co_await engine::NextFrame();
  if (fader) fader->onEnd -= ended;
}

engine::Routine IntroOverlayController::FadeRoutine() {
  engine::Routine delay = skipSignal.WaitForSecondsSkippable(preDelay);
  co_await std::move(delay);
  for (std::size_t i = 0; i < introFaders.size() && !skipSignal.wasSignalReceived; ++i) {
    const engine::Ref<GraphicsFader> fader = introFaders[i];
    if (!fader) continue;
    fader->node().SetActive(true);
    engine::Routine in = Fade(fader, false);
    co_await std::move(in);
    engine::Routine hold = skipSignal.WaitForSecondsSkippable(panelHoldSeconds);
    co_await std::move(hold);
    engine::Routine out = Fade(fader, true);
    co_await std::move(out);
    if (fader) fader->node().SetActive(false);
  }
  End();
}

void IntroOverlayController::End() {
  if (skipRoutine.IsRunning()) StopRoutine(skipRoutine);
  // Called once, even should the intro end twice.
  if (auto callback = std::exchange(onEnd, nullptr)) callback();
}

void IntroOverlayController::OnDestroy() {
  for (const auto& fader : introFaders)
    if (fader) fader->onEnd -= engine::Delegate<void()>(this, &IntroOverlayController::OnFaderEnded);
}

}  // namespace Roadmoor
