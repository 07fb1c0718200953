#pragma once
// OpenBoxPuzzleSystemV2: the locked box, four sets of two symbol drums and a sliding bar,
// played through the close-up selection kit (or the VR pointer). At its start it listens to
// the story's "onZoomedIn", "onZoomedOut", "ReenableSelection", "EndPuzzle" and
// "UnhighlighSet1" to "UnhighlighSet4", takes the "_VR" elements in VR, starts every drum and
// bar, frees only the first bar and switches the kit off until the story zooms in.
// Each frame (on the general hub) it steps onUpdatePuzzle, where turning drums hang, and
// shows a solved set's bar glow once it has waited 10 s unblocked and never slid out.
// A bar that slides out for the first time tells the story "DrumSet" + its set number and
// switches the kit off until "ReenableSelection"; the fourth starts the final spin of every
// drum. Only "EndPuzzle" solves it. Nothing is saved.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/events/EventSystemBase.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "puzzles/lockedbox/DrumPair.h"

namespace engine {
class Animator;
class Node;
namespace audio {
class SoundEventEmitter;
}
}  // namespace engine

namespace Roadmoor {

class LockedBoxElement;
class NarrativeSystemManager;

class OpenBoxPuzzleSystemV2 : public RegisteredPuzzleSystem {
 public:
  static constexpr float HINT_SECONDS = 10.0f;

  // Set in the editor.
  std::vector<DrumPair> drumPairs;
  int sidesProDrum = 8;
  float rotationTime = 0.5f;
  engine::Ref<engine::Node> carRig;
  int numberOfTurns = 3;
  float speedMultiplier = 10.0f;
  int turnsBeforeBlured = 1;
  int turnsBeforeBluredEyes = 2;
  int turnsBeforeEyes = 3;
  engine::AnimationCurve manyEyeanimationCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
  std::string _rotateDrumEvent, _barSlideOut, _barSlideFail, _barBlocked;

  float rotationAngle = 0.0f;
  engine::BoundEvent<> onUpdatePuzzle;
  engine::Ref<LockedBoxElement> lasClickedElement;
  int _lastUnlockedPairIndex = 0;

  void StartPuzzle() override;
  void UpdatePuzzle() override;
  void SolvePuzzleSystem() override;

  void TrySlideBar(int pairIndex, engine::Animator* animator);
  void CheckForSolution();
  void OnFirstSlide(int pairIndex);
  void UnhighlightSet(int setNumber);
  void ResetDrumGlows();
  void DisableSelection();
  void EnableSelection();
  void TeleportCar(engine::Vector3 newPosition, engine::Vector3 newRotation);
  void SendPuzzleEvent(const std::string& eventName);
  void PlaySound(engine::audio::SoundEventEmitter* emitter, const std::string& event);

  // False when sidesProDrum is below 1: the drums stay as they are.
  [[nodiscard]] bool DrumsCanTurn() const { return sidesProDrum >= 1; }
  // On the ride's narrative queue; false without one.
  bool RegisterNarrativeListener(const std::string& eventName, EventCallback callback);
  void DeregisterNarrativeListener(const std::string& eventName, const EventCallback& callback);

 protected:
  void OnDestroy() override;

 private:
  void Init();
  void TakeVRElements(DrumPair& pair, int setNumber);
  void OnNarrativeEvent(const std::string& eventName);
  void DeregisterListeners();
  // Selection on; the first drum of the set after the last one slid out is selected.
  void SelectNextSet();
  [[nodiscard]] static std::vector<std::string> ListenedEvents();

  engine::Ref<NarrativeSystemManager> hub_;
  bool listening_ = false;
  bool solvedBound_ = false;
};

}  // namespace Roadmoor
