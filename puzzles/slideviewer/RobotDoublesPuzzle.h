#pragma once
// RobotDoublesPuzzle: the toy slide viewer raised to the eyes. Each press of the interaction
// button (or of nextSlideAction, or NextSlideByButton) turns the wheel one picture; the
// graph comments each picture, named "01", "02", ..., and answers "Puzzle.Continue" before
// the next press counts. The turn past the last picture, or the comment of
// interruptAfterImage, puts the viewer away; the puzzle solves once it is back at rest.
//   Awake          StartViewMaster on moveToCamera's end, FinishPuzzle on moveToRest's
//   StartPuzzle    wheel hidden, own node shown, the move to the eyes, interactions muted
//                  and the crosshair hidden, nextSlideAction heard
//   UpdatePuzzle   a running turn; after a turn the picture's event (none at the end
//                  position); else a press starts the next turn while the next picture pulses
//   FastForwardPuzzle  the next step turns without a press (it waits for the graph as a
//                  press does)
//   OnDestroy      listeners removed, nextSlideAction no longer heard
// A missing emitter only silences the viewer's sounds; without an input service the primary
// mouse button turns the wheel.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/actions/InputActionReference.h"
#include "interaction/movement/ObjectMovementEventListener.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "puzzles/slideviewer/UIViewMasterImageContainer.h"

namespace Roadmoor {

class InputService;
class SoundService;

class RobotDoublesPuzzle : public RegisteredPuzzleSystem {
 public:
  static constexpr float BLACK_BOX_FADE = 0.5f;
  static constexpr const char* CONTINUE_EVENT = "Puzzle.Continue";

  // Set in the editor.
  std::shared_ptr<engine::actions::InputActionReference> nextSlideAction;
  engine::Ref<UIViewMasterImageContainer> viewMasterUI;
  engine::Ref<ObjectMovementEventListener> moveToCamera, moveToRest;
  int interruptAfterImage = -1;  // -1: never
  std::string _putOnSoundEvent, _takeOffSoundEvent, _nextSlideSoundEvent;
  std::string _viewMasterSoundEmitter;

  // Run time.
  engine::Ref<InputService> _inputService;
  engine::Ref<SoundService> _soundService;
  bool _waitingForGraph = false;
  bool _waitingForSwap = false;
  bool _fastForwardNextSlide = false;
  bool nextSlideButtonPressed = false;

  void StartPuzzle() override;
  void UpdatePuzzle() override;
  void FastForwardPuzzle() override { _fastForwardNextSlide = true; }

  // Bound in the editor.
  void NextSlideByButton() { nextSlideButtonPressed = true; }
  void StartViewMaster();
  void StopViewMaster();
  void FinishPuzzle();
  void OnContinue(const std::string& eventName);

  // The picture's event: two digits at least ("01", ..., "10").
  [[nodiscard]] static std::string SlideEventName(int slide);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using ActionContext = engine::actions::InputAction::CallbackContext;
  void OnNextSlideAction(const ActionContext&) { nextSlideButtonPressed = true; }
  void ListenToAction(bool on);
  void ShowWheel(bool shown);
  void PlayViewerSound(const std::string& event) const;
  [[nodiscard]] bool InteractionPressed() const;

  std::shared_ptr<engine::actions::InputAction> heardAction_;
};

}  // namespace Roadmoor
