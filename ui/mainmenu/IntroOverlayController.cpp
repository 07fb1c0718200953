/*
 * Plays the intro as two routines side by side. SkipRoutine polls the input and raises skipSignal;
 * MainRoutine goes through the waits, the input panels and the background fade, each of which
 * watches that signal. Init has to run before StartIntro. Finish ends both routines and hands
 * control back through onEnd. The state they share is skipSignal, lastRequiredDevicePresent and
 * the awaited fader with its fadeEnded_ flag.
 */
#include "ui/mainmenu/IntroOverlayController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/services/FindService.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "ui/layout/ScreenLayoutSwitcher.h"
#include "ui/localization/LocalizationService.h"

namespace Roadmoor {

void IntroOverlayController::Init() {
  using Tarnwick::Services::FindService;
  inputService = FindService<InputService>();
  localizationService = FindService<Tarnwick::Services::LocalizationService>();
  HideGraphicsFaders(GetIntroSequenceFaders());
  // Starting from true means the first look reports a change only when the device is missing,
  // which is when the requirements panel has to appear.
  lastRequiredDevicePresent = true;
  if (auto* localization = localizationService.Get())
    for (const auto& text : textFieldsToLocalize)
      if (text) localization->SetTextMeshTextByLocalize(nullptr, text.Get(), nullptr);
  isInitialized = true;
}

void IntroOverlayController::StartIntro(std::function<void()> onFinished) {
  if (!isInitialized) {
    engine::Log::Info("[Main] [IntroOverlay] Not initialized!", this);
    // The callback still runs, so a caller waiting for the intro to end is not left hanging.
    if (onFinished) onFinished();
    return;
  }
  onEnd = std::move(onFinished);
  engine::Log::Info("[Main] [IntroOverlay] Starting Fade Stuff!", this);
  // Loops without end; StopAllRoutines in Finish is what stops it.
  StartRoutine(SkipRoutine());
  StartRoutine(MainRoutine());
}

const IntroSequence* IntroOverlayController::FindIntroSequenceForCurrentPlatform() const {
  for (const auto& entry : introSequences)
    if (entry.IsForCurrentPlatform()) return &entry.instance;
  return nullptr;
}

std::vector<engine::Ref<GraphicsFader>> IntroOverlayController::GetIntroSequenceFaders() const {
  std::vector<engine::Ref<GraphicsFader>> faders;
  // Four faders per entry: three entries reserve room for 12.
  faders.reserve(introSequences.size() * 4);
  for (const auto& entry : introSequences) {
    const IntroSequence& sequence = entry.instance;
    faders.insert(faders.end(), {sequence.inputOptionsFaderDesktop, sequence.inputOptionsFaderMobile,
                                 sequence.inputRequirementsFaderDesktop, sequence.inputRequirementsFaderMobile});
  }
  return faders;
}

void IntroOverlayController::HideGraphicsFaders(const std::vector<engine::Ref<GraphicsFader>>& faders) {
  for (const auto& fader : faders)
    if (fader) fader->node().SetActive(false);
}

bool IntroOverlayController::HasRequiredDeviceChanged(std::string_view filter) {
  const InputMiddleware* middleware = inputService ? inputService->InputMiddleware() : nullptr;
  const bool present = middleware && middleware->IsDeviceAttached(filter, false);
  // Stores the new answer and compares it with the old one. Going from present to missing returns
  // true once; the next look finds missing twice and returns false. No service or no middleware
  // counts as missing.
  return std::exchange(lastRequiredDevicePresent, present) != present;
}

void IntroOverlayController::Fade(GraphicsFader* fader, bool reverse, SimpleSignal* signal) {
  if (!fader) return;
  // Comes before BeginFade because Init left the panels' nodes inactive, and the fade is a routine
  // run by the fader itself.
  fader->node().SetActive(true);
  fader->BeginFade(reverse, signal);
}

void IntroOverlayController::EnableSkipAction(bool enable) const {
  RoadmoorPlayerActions* actions = inputService ? inputService->PlayerActions() : nullptr;
  if (actions && actions->genericSkipAction) actions->EnableActions(enable, {actions->genericSkipAction.get()});
}

engine::Routine IntroOverlayController::SkipRoutine() {
  while (true) {
    const RoadmoorPlayerActions* actions = inputService ? inputService->PlayerActions() : nullptr;
    const bool pressed = actions && actions->WasSkipInputPressedOnValidDevice();
    if (pressed) skipSignal.SendSignal();
    co_await engine::NextFrame();
    // The signal stays up across one frame so that routines checking it once per frame see it,
    // then drops before the input is read again.
    if (pressed) skipSignal.ResetSignal();
  }
}

engine::Routine IntroOverlayController::SkippableWait(float seconds) {
  co_await skipSignal.WaitForSecondsSkippable(seconds);
  // Gives SkipRoutine the frame it needs to reset the signal; otherwise one press could cut the
  // next step short as well.
  co_await engine::NextFrame();
}

engine::Routine IntroOverlayController::SkippableFade(engine::Ref<GraphicsFader> fader, bool reverse) {
  if (!fader) co_return;
  const engine::Delegate<void()> ended(this, &IntroOverlayController::OnFadeEnded);
  // Flag, awaitedFader_ and handler are set before the fade begins, so an end raised straight away
  // is not missed. There is one flag and one awaitedFader_, so only one fade can be awaited at a
  // time.
  fadeEnded_ = false;
  awaitedFader_ = fader;
  fader->onEnd += ended;
  Fade(fader.Get(), reverse, &skipSignal);
  // A fade that could not run or was cut off (its node under an inactive parent) raises no end.
  while (fader && !fadeEnded_ && fader->IsFading() && fader->isActiveAndEnabled()) co_await engine::NextFrame();
  // The fader may have gone during the wait, so it is tested again.
  if (fader) fader->onEnd -= ended;
  awaitedFader_ = nullptr;
  co_await engine::NextFrame();
}

engine::Routine IntroOverlayController::InputSequence(engine::Ref<GraphicsFader> optionsFader,
                                                      engine::Ref<GraphicsFader> requirementsFader,
                                                      std::string filter) {
  // Without an options panel the requirements panel is not shown either, and MainRoutine goes on
  // to postOptionsDelay.
  if (!optionsFader) co_return;
  // Neither awaited nor given the signal: the loop below listens for a skip while the panel is
  // still fading in.
  Fade(optionsFader.Get(), false, nullptr);
  EnableSkipAction(true);
  engine::Log::Info("[Main] [IntroOverlay] Wating for skip signal!", this);
  // When false, the loop leaves lastRequiredDevicePresent alone, so the value from Init also keeps
  // the fade-out below from running.
  const bool watchDevice = requirementsFader && !filter.empty();
  while (!skipSignal.wasSignalReceived) {
    // Present again: the requirements panel fades out; missing: it fades in.
    if (watchDevice && HasRequiredDeviceChanged(filter))
      Fade(requirementsFader.Get(), lastRequiredDevicePresent, nullptr);
    co_await engine::NextFrame();
  }
  engine::Log::Info("[Main] [IntroOverlay] Skip signal received!", this);
  // Lets the signal that ended the loop be reset, or the fade-outs below would be cut short at
  // once.
  co_await engine::NextFrame();
  EnableSkipAction(false);
  // Still missing means the panel is showing. Its fade-out runs alongside the awaited one of the
  // options panel, and one skip ends both.
  if (!lastRequiredDevicePresent) Fade(requirementsFader.Get(), true, &skipSignal);
  co_await SkippableFade(optionsFader, true);
}

engine::Routine IntroOverlayController::MainRoutine() {
  co_await SkippableWait(preDelay);
  if (const IntroSequence* sequence = FindIntroSequenceForCurrentPlatform()) {
    // Without a layout switcher the mobile panels are used.
    const bool desktop = layoutSwitcher && layoutSwitcher->HasDesktopLayout();
    // A copy: the list may change while the sequence runs.
    const IntroSequence chosen = *sequence;
    co_await InputSequence(desktop ? chosen.inputOptionsFaderDesktop : chosen.inputOptionsFaderMobile,
                           desktop ? chosen.inputRequirementsFaderDesktop : chosen.inputRequirementsFaderMobile,
                           chosen.inputRequirementsFilter);
    co_await SkippableWait(postOptionsDelay);
    // Also puts away a requirements panel whose fade-out was not awaited.
    HideGraphicsFaders(GetIntroSequenceFaders());
    co_await engine::NextFrame();
  }
  if (onBeforeEndAnimation) onBeforeEndAnimation();
  if (!skipBackgroundFading) {
    co_await SkippableFade(introBackgroundFader, false);
    if (auto* background = introBackgroundFader.Get()) background->node().SetActive(false);
  }
  // Has to stay the last step, since Finish stops this routine too.
  Finish();
}

void IntroOverlayController::Finish() {
  StopAllRoutines();
  engine::Log::Info("[Main] [IntroOverlay] Finished!", this);
  // onEnd is emptied before the call, so the callback runs once and may start the intro again
  // without its new onEnd being lost. Routines are stopped first, so those the callback starts are
  // kept.
  if (auto callback = std::exchange(onEnd, nullptr)) callback();
}

void IntroOverlayController::OnDestroy() {
  // Destroyed in the middle of a fade, SkippableFade does not reach its own removal, and the fader
  // would keep a handler to a dead object. An equal delegate is built here to remove it.
  if (auto* fader = awaitedFader_.Get()) fader->onEnd -= engine::Delegate<void()>(this, &IntroOverlayController::OnFadeEnded);
}

void IntroOverlayController::Describe(engine::TypeBuilder<IntroOverlayController>& t) {
  using C = IntroOverlayController;
  t.Field("preDelay", &C::preDelay, 1.0f)
      .Field("postOptionsDelay", &C::postOptionsDelay, 1.0f)
      .Field("skipBackgroundFading", &C::skipBackgroundFading, false)
      .Field("layoutSwitcher", &C::layoutSwitcher)
      .Field("textFieldsToLocalize", &C::textFieldsToLocalize)
      .Field("introBackgroundFader", &C::introBackgroundFader)
      .Field("introSequences", &C::introSequences);
}

}  // namespace Roadmoor
