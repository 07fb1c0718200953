/*
 * Plays a list of cutscene parts one after another and solves when the list runs out.
 * StartCutscene starts a part's video, timeline and sounds; the video's end, or its absence, leads
 * to OnFinishedVideo, which waits out the part's delay before ShowPartEnd shows the closing still.
 * From there the next part starts by itself or by a call to NextCutscene. currentPart is the part
 * being played and lastPart the one whose still CleanupPart removes, so their order of assignment
 * matters.
 */
#include "puzzles/cutscene/CutscenePuzzleController.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameManager.h"
#include "framework/diagnostics/Performance.h"
#include "framework/services/ServiceLocator.h"
#include "input/CursorUtil.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "puzzles/PuzzleOutlets.h"

namespace Roadmoor {

namespace {

template <class Service>
Service* FindService() {
  using Tarnwick::Services::ServiceLocator;
  return ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<Service>() : nullptr;
}

void SetActive(const engine::Component* component, bool active) {
  if (component) component->node().SetActive(active);
}

}  // namespace

std::string CutscenePuzzleController::AudioEventHandler::EventPath(SoundService& soundService) const {
  // A name starting with "event:" is already a full path; other names are looked up among the
  // driver speech events.
  if (eventName.starts_with("event:")) return eventName;
  return soundService.Events().GetDriverSpeechEvent(eventName);
}

void CutscenePuzzleController::AudioEventHandler::Execute(SoundService& soundService) const {
  if (engine::audio::SoundEventEmitter* target = soundService.Emitters().GetEmitter(emitter, true))
    SoundEventEmitterExtensions::PlayEvent(target, EventPath(soundService));
}

void CutscenePuzzleController::StartPuzzle() {
  isPuzzleRunning = true;
  _videoService = FindService<VideoService>();
  if (VideoService* video = _videoService.Get()) video->ActivateCutsceneCamera();
  // A missing director is reported but does not stop the puzzle; parts then run without their
  // timelines.
  if (!GameManager::TryGetAsset<RegisteredDirector>(DIRECTOR_NAME, director))
    engine::Log::Error("SubtitleDirector not found!", this);
  Tarnwick::Performance::CleanUp();
  if (autoPlayFirstPart) NextCutscene();
}

void CutscenePuzzleController::NextCutscene() {
  // The flag stays set until the part's video has finished or the puzzle is solved, so repeated
  // requests cannot skip a part that is still playing.
  if (currentlyStartingNextCutscene) return;
  currentlyStartingNextCutscene = true;
  StartCutscene(currentIndex + 1);
}

void CutscenePuzzleController::StartCutscene(int index) {
  // A delayed end of the former part would otherwise appear over the new one.
  CancelPendingPartEnd();
  lastPart = currentPart;
  currentIndex = index;
  // With three parts, index 3 solves the puzzle, and so does an empty slot within the list.
  if (index < 0 || index >= static_cast<int>(cutsceneParts.size()) || !cutsceneParts[static_cast<std::size_t>(index)]) {
    SolvePuzzleSystem();
    return;
  }
  PuzzleOutlets::SendPuzzleEvent(fmt::format("Cutscene.{0}", index));
  currentPart = cutsceneParts[static_cast<std::size_t>(index)];
  const CutscenePart& part = *currentPart;
  if (!part.cutsceneName.empty()) {
    controller = GameManager::VideoController();
    if (VideoController* video = controller.Get()) {
      StopHearingVideo();  // a part whose overlay never showed still listens
      // Heard after the start, so the abort of a video still running is not this part's end.
      video->StartPlay(part.cutsceneName, [self = engine::Ref<CutscenePuzzleController>(this)] {
        if (self) self->CleanupPart();
      });
      video->onFinished += {this, &CutscenePuzzleController::OnFinishedVideo};
    } else {
      engine::Log::Error("[CutscenePuzzle] no video controller for '" + part.cutsceneName + "'", this);
    }
  }
  if (part.timeline)
    if (RegisteredDirector* d = director.Get()) d->Play(part.timeline);
  if (SoundService* sound = FindService<SoundService>())
    for (const AudioEventHandler& handler : part.audioHandlers) handler.Execute(*sound);
  CursorUtil::SetCursorVisible_OutdatedCutsceneController(false);
  // Without a video there is no finish event to wait for, so the end is started here and only
  // additionalDelay separates it from the start.
  if (part.cutsceneName.empty() || !controller) OnFinishedVideo();
}

void CutscenePuzzleController::OnFinishedVideo() {
  // Cleared before the delay, so NextCutscene is accepted during the wait; StartCutscene then
  // cancels the pending end.
  currentlyStartingNextCutscene = false;
  CancelPendingPartEnd();
  const float delay = currentPart ? currentPart->additionalDelay : 0.0f;
  pendingPartEnd_ = StartRoutine(ShowPartEndAfter(delay));
}

engine::Routine CutscenePuzzleController::ShowPartEndAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  // The handle is dropped first because ShowPartEnd can start the next part, whose
  // CancelPendingPartEnd would otherwise stop this routine while it is running.
  pendingPartEnd_ = {};
  ShowPartEnd();
}

void CutscenePuzzleController::CancelPendingPartEnd() {
  StopRoutine(pendingPartEnd_);
  pendingPartEnd_ = {};
}

void CutscenePuzzleController::ShowPartEnd() {
  SetActive(overlay.Get(), true);
  StopHearingVideo();
  const CutscenePart* part = currentPart ? &*currentPart : nullptr;
  if (engine::Image* image = stillImage.Get()) {
    image->sprite = part ? part->finalStillImage : nullptr;
    // A part without a still hides the image, so no former sprite stays visible.
    image->node().SetActive(image->sprite != nullptr);
  }
  if (part && part->firstSelected)
    if (engine::EventSystem* events = engine::EventSystem::current())
      events->SetSelectedGameObject(part->firstSelected.Get());
  if (part) SetActive(part->additionalStillImageElements.Get(), true);
  if (lastCutsceneSolvesPuzzle && IsLastPart()) {
    // CleanupPart works on lastPart, which is still the part before; without this line the still
    // just shown would not be removed by it.
    lastPart = currentPart;
    CleanupPart();
    SolvePuzzleSystem();
    return;
  }
  CursorUtil::SetCursorVisible_OutdatedCutsceneController(true);
  if (part && part->autoStartNextPart) NextCutscene();
}

void CutscenePuzzleController::CleanupPart() {
  SetActive(overlay.Get(), false);
  // Empty while the first part starts, when there is no former still to remove.
  if (!lastPart) return;
  if (engine::Image* image = stillImage.Get()) {
    image->sprite = nullptr;
    image->node().SetActive(false);
  }
  SetActive(lastPart->additionalStillImageElements.Get(), false);
}

void CutscenePuzzleController::SolvePuzzleSystem() {
  // A request after the solve solves again; only the start's camera is given back.
  const bool wasRunning = std::exchange(isPuzzleRunning, false);
  currentlyStartingNextCutscene = false;
  if (VideoService* video = _videoService.Get(); video && wasRunning) video->DeactivateCutsceneCamera();
  Tarnwick::Performance::CleanUp();
  RegisteredPuzzleSystem::SolvePuzzleSystem();
}

bool CutscenePuzzleController::CanPauseResume() const {
  if (!currentPart || !currentPart->timeline) return false;
  const RegisteredDirector* registered = director.Get();
  const engine::PlayableDirector* playable = registered ? registered->director.Get() : nullptr;
  return playable && playable->state() == engine::PlayState::Playing &&
         playable->playableGraph().GetRootPlayableCount() > 0;
}

void CutscenePuzzleController::OnPause() {
  // The pause sets the speed to 0 and leaves the director's state alone, as CanPauseResume asks
  // for the Playing state on resume too.
  if (isPuzzleRunning && CanPauseResume()) director->director->playableGraph().GetRootPlayable(0).SetSpeed(0.0);
}

void CutscenePuzzleController::OnResume() {
  if (isPuzzleRunning && CanPauseResume()) director->director->playableGraph().GetRootPlayable(0).SetSpeed(1.0);
}

void CutscenePuzzleController::StopHearingVideo() {
  if (VideoController* video = controller.Get()) video->onFinished -= {this, &CutscenePuzzleController::OnFinishedVideo};
}

void CutscenePuzzleController::OnDestroy() {
  // The event holds a delegate to this object, so it is removed before the object goes away.
  StopHearingVideo();
  RegisteredPuzzleSystem::OnDestroy();
}

}  // namespace Roadmoor
