/*
 * Runs a slide viewer as a small state machine stepped once per UpdatePuzzle call. Two flags carry
 * the state: _waitingForSwap from the start of a turn to its end, _waitingForGraph from the
 * picture's event to the graph's answer; with both clear, a press starts a turn. The wheel
 * component owns the position and the turning, and this class only asks it where it stands. The
 * two movement listeners frame the sequence: the end of the first shows the wheel, the end of the
 * second restores interactions and solves.
 */
#include "puzzles/slideviewer/RobotDoublesPuzzle.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "puzzles/PuzzleOutlets.h"
#include "ui/UIManager.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

namespace {

// Null without a rig or without a box on it, so callers test the result even when VR is enabled.
VR::OXRBlackBackgroundBox* BlackBox() {
  const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
  return rig ? rig->blackBackgroundBox.Get() : nullptr;
}

}  // namespace

std::string RobotDoublesPuzzle::SlideEventName(int slide) { return fmt::format("{:02d}", slide); }

void RobotDoublesPuzzle::Awake() {
  RegisteredPuzzleSystem::Awake();
  if (ObjectMovementEventListener* move = moveToCamera.Get())
    move->onMoveFinished.AddListener({this, &RobotDoublesPuzzle::StartViewMaster});
  if (ObjectMovementEventListener* move = moveToRest.Get())
    move->onMoveFinished.AddListener({this, &RobotDoublesPuzzle::FinishPuzzle});
}

void RobotDoublesPuzzle::OnDestroy() {
  ListenToAction(false);
  // Needed when the puzzle is destroyed while it waits for the graph: the callback holds this
  // object and would otherwise stay registered.
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub())
    hub->eventSystem.Deregister(CONTINUE_EVENT, EventCallback(this, &RobotDoublesPuzzle::OnContinue));
  if (ObjectMovementEventListener* move = moveToCamera.Get())
    move->onMoveFinished.RemoveListener({this, &RobotDoublesPuzzle::StartViewMaster});
  if (ObjectMovementEventListener* move = moveToRest.Get())
    move->onMoveFinished.RemoveListener({this, &RobotDoublesPuzzle::FinishPuzzle});
  RegisteredPuzzleSystem::OnDestroy();
}

void RobotDoublesPuzzle::StartPuzzle() {
  using Tarnwick::Services::ServiceLocator;
  auto* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  _inputService = locator ? locator->GetService<InputService>() : nullptr;
  _soundService = locator ? locator->GetService<SoundService>() : nullptr;
  // The wheel is hidden before the node becomes active, so it does not show while the viewer is
  // still on its way to the eyes; StartViewMaster shows it.
  ShowWheel(false);
  node().SetActive(true);
  if (ObjectMovementEventListener* move = moveToCamera.Get()) move->ForceMoveNow();
  if (GameManager::IsInstantiated()) GameManager::Instance()->MuteInteractionsAndHideCrosshair();
  ListenToAction(true);
}

void RobotDoublesPuzzle::StartViewMaster() {
  ShowWheel(true);
  if (VR::OXR::enabled) {
    if (VR::OXRBlackBackgroundBox* box = BlackBox()) {
      box->Show(BLACK_BOX_FADE);
      if (UIViewMasterImageContainer* wheel = viewMasterUI.Get()) box->AddObject(wheel->node());
    }
  }
  PlayViewerSound(_putOnSoundEvent);
}

void RobotDoublesPuzzle::UpdatePuzzle() {
  UIViewMasterImageContainer* wheel = viewMasterUI.Get();
  if (!wheel) return;
  // False means either that no turn runs or that this step just ended one; _waitingForSwap tells
  // the two apart.
  if (wheel->UpdateSwapping()) return;
  if (_waitingForSwap) {
    _waitingForSwap = false;
    if (wheel->isLastSlide()) {
      // The end position has no picture and so no comment to wait for; the handler is called
      // directly instead of through the graph.
      OnContinue(CONTINUE_EVENT);
    } else {
      // The wheel already stands on the new position here: a turn from 0 to 1 sends "01".
      PuzzleOutlets::SendPuzzleEvent(SlideEventName(wheel->currentSlide()));
      if (NarrativeSystemManager* hub = RideRoot::NarrativeHub())
        hub->eventSystem.RegisterAction(CONTINUE_EVENT, EventCallback(this, &RobotDoublesPuzzle::OnContinue));
      _waitingForGraph = true;
    }
  } else if (!_waitingForGraph) {
    const bool pressed = InteractionPressed();
    // With three pictures lastSlide() is 2: at 0 or 1 a next picture exists and pulses, while at 2
    // a press still turns the wheel, to end position 3, with nothing to highlight. Starting the
    // pulse again on each idle frame has no effect while it runs.
    const bool beforeLast = wheel->currentSlide() < wheel->lastSlide();
    if (beforeLast) wheel->StartHighlightingNextSlide();
    if (pressed || _fastForwardNextSlide || nextSlideButtonPressed) {
      if (beforeLast) wheel->StopHighlightingNextSlide();
      wheel->StartSwapToNext();
      _waitingForSwap = true;
      // Cleared only when a turn starts, so a fast-forward asked for during a turn or a comment is
      // kept until the wheel is free.
      _fastForwardNextSlide = false;
      if (SoundService* sound = _soundService.Get())
        SoundEventEmitterExtensions::PlayEvent(sound->UI(), _nextSlideSoundEvent);
    }
  }
  // A button press counts only in an idle step. One made during a turn stays set until the step
  // that ends the turn and is dropped here, as is one made during the graph's comment.
  nextSlideButtonPressed = false;
}

// Deregisters first, so each registration made in UpdatePuzzle serves one answer. A missing wheel
// counts as the end, which lets the puzzle still be put away.
void RobotDoublesPuzzle::OnContinue(const std::string& /*eventName*/) {
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub())
    hub->eventSystem.Deregister(CONTINUE_EVENT, EventCallback(this, &RobotDoublesPuzzle::OnContinue));
  const UIViewMasterImageContainer* wheel = viewMasterUI.Get();
  const bool atEnd = !wheel || wheel->isLastSlide();
  if (atEnd || (wheel && wheel->currentSlide() == interruptAfterImage)) {
    // After an interrupt _waitingForGraph stays set until FinishPuzzle, so presses do not turn the
    // wheel while the viewer moves back to rest.
    StopViewMaster();
    if (ObjectMovementEventListener* move = moveToRest.Get()) move->ForceMoveNow();
  } else {
    _waitingForGraph = false;
  }
}

void RobotDoublesPuzzle::StopViewMaster() {
  ShowWheel(false);
  if (VR::OXR::enabled) {
    if (VR::OXRBlackBackgroundBox* box = BlackBox()) box->Hide(BLACK_BOX_FADE);
  }
  PlayViewerSound(_takeOffSoundEvent);
}

void RobotDoublesPuzzle::FinishPuzzle() {
  ListenToAction(false);
  node().SetActive(false);
  _waitingForGraph = false;
  if (GameManager::IsInstantiated()) GameManager::Instance()->UnmuteInteractionsAndShowCrosshair();
  // Solving comes last, once the action is released, the node hidden and the interactions
  // restored.
  SolvePuzzleSystem();
}

void RobotDoublesPuzzle::ListenToAction(bool on) {
  // The old subscription is dropped whatever `on` says, so repeated calls do not subscribe twice.
  // heardAction_ keeps the very action that was subscribed, and removal does not depend on what
  // nextSlideAction refers to by then.
  if (heardAction_) heardAction_->performed -= {this, &RobotDoublesPuzzle::OnNextSlideAction};
  heardAction_ = on && nextSlideAction ? nextSlideAction->action() : nullptr;
  if (heardAction_) heardAction_->performed += {this, &RobotDoublesPuzzle::OnNextSlideAction};
}

void RobotDoublesPuzzle::ShowWheel(bool shown) {
  if (UIViewMasterImageContainer* wheel = viewMasterUI.Get()) wheel->node().SetActive(shown);
}

void RobotDoublesPuzzle::PlayViewerSound(const std::string& event) const {
  if (engine::audio::SoundEventEmitter* emitter = PuzzleOutlets::FindEmitter(_viewMasterSoundEmitter))
    SoundEventEmitterExtensions::PlayEvent(emitter, event);
}

bool RobotDoublesPuzzle::InteractionPressed() const {
  const InputService* input = _inputService.Get();
  if (!input) return engine::Input::GetKey(engine::KeyCode::Mouse0);
  const UIManager* ui = GameManager::IsInstantiated() ? GameManager::Instance()->UIManager() : nullptr;
  // The UI can veto the interaction button; without a UI manager it counts. The mouse fallback
  // above and nextSlideButtonPressed do not pass through this check.
  if (ui && !ui->CanUseInteractionWasPressed) return false;
  const RoadmoorPlayerActions* actions = input->PlayerActions();
  return actions && actions->interaction && actions->interaction->WasPressed();
}

}  // namespace Roadmoor
