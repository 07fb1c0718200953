#include "ui/mainmenu/IntroOverlayController.h"

#include "engine/core/Log.h"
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

engine::Routine IntroOverlayController::FadeRoutine() {
  co_await skipSignal.WaitForSecondsSkippable(preDelay);
  End();
}

void IntroOverlayController::End() {
  if (skipRoutine.IsRunning()) StopRoutine(skipRoutine);
  // Called once, even should the intro end twice.
  if (auto callback = std::exchange(onEnd, nullptr)) callback();
}

}  // namespace Roadmoor
