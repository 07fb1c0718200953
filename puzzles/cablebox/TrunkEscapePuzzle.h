#pragma once
// TrunkEscapePuzzle: the cable box in the car's trunk, an overlay of buttons drawn by its own
// camera. The player picks a cable start, then an end; it solves once every end is satisfied.
// It tells the story nothing and saves nothing. The start, end and cable lists are parallel
// by authoring (AutoFillModelViewReferences fills them from the hierarchy); a start without
// a cable at its index, or a change from a node no model-view holds, draws nothing and logs
// one error. Every sound plays on the audio service's UI emitter.
//   scene start  camera off; every view shows its model; the buttons and change events bound
//   StartPuzzle  camera on, overlay pushed, the trunk's look controller off for good, in VR
//                the backdrop behind the box
//   solve        overlay popped, camera off, then the base's solve; in VR the backdrop hides
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "input/InputSource.h"
#include "puzzles/RegisteredPuzzleSystem.h"

namespace engine {
class Camera;
}

namespace Roadmoor {

class CableEnd;
class CableEndView;
class CableNode;
class CableStart;
class CableStartView;
class CableView;
class InputService;
class MenuOverlayBase;
class SoundService;

class TrunkEscapePuzzle : public RegisteredPuzzleSystem {
 public:
  struct CableStartViewModel {
    engine::Ref<CableStart> cable;
    engine::Ref<CableStartView> cableView;
  };
  struct CableEndViewModel {
    engine::Ref<CableEnd> cable;
    engine::Ref<CableEndView> cableView;
  };

  // Set in the editor.
  std::vector<CableStartViewModel> startModelViews;
  std::vector<CableEndViewModel> endModelViews;
  std::vector<engine::Ref<CableView>> cableViews;
  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<MenuOverlayBase> cableBoxUI;
  std::string _attachCorrectWireSoundEvent, _attachWrongWireSoundEvent, _grabWireSoundEvent,
      _returnWireSoundEvent, _solvedSoundEvent;

  engine::Ref<CableStartView> currentStartView;

  void AutoFillModelViewReferences();

  void StartPuzzle() override;
  void UpdatePuzzle() override {}
  void SolvePuzzleSystem() override;

  void OnCableStartPress(CableStartView* view);
  void OnCableEndPress(CableEndView* view);
  void SelectNextFreeCableEnd();
  void CheckForSolve();
  void OnLastInputSourceChanged(InputSource source);
  void PlayReturnWireSoundEvent();
  // Bound to onPuzzleStarted on devices without mouse or touch: solves at once, one time.
  void OnNoMouseOrTouchPlatform();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Cable_onConnectedNodeChanged(CableNode* sender);
  void OnStartChanged(CableStart& start);
  void OnEndChanged(CableEnd& end);
  void PlaySound(const std::string& event) const;
  void Unsubscribe();
  [[nodiscard]] InputSource LastInputSource() const;

  engine::Ref<InputService> inputService_;
  engine::Ref<SoundService> soundService_;
  bool listeningToInputSource_ = false;
  bool solvedOnStart_ = false;
};

}  // namespace Roadmoor
