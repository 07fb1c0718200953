#pragma once
// Drum: a symbol drum of the locked box. The first click picks it (its name goes to the story,
// only its glow stays on); each further click in a row turns it one side about its own x
// axis over rotationTime, stepped by the puzzle's onUpdatePuzzle, and the icon advances by
// one, wrapping at the puzzle's sidesProDrum. After eight turns in a row a click picks it
// again before it turns. Clicks during a turn are ignored. The final spin turns it
// numberOfTurns times and a half, its faces going from symbols to blurred symbols, blurred
// eyes and eyes; the drum that ends it empties onUpdatePuzzle.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "puzzles/lockedbox/LockedBoxElement.h"
#include "vr/IPhysicsInteractable.h"

namespace Roadmoor {

class Drum : public LockedBoxElement, public VR::IPhysicsInteractable {
 public:
  enum class Icon { Hangglider = 0, Restaurant = 1, Airplane = 2, LockedBox = 3, Silo = 4, Ambulance = 5, SmashedCar = 6, Letter = 7 };

  static constexpr int CLICKS_BEFORE_PICKED_AGAIN = 7;

  // Set in the editor.
  std::string objectName;
  Icon currentIcon = Icon::Hangglider;
  Icon correctIcon = Icon::Hangglider;
  int rotationDirection = 1;
  std::vector<engine::Ref<engine::Node>> normalSymbols, bluredSybmols, normalEyes, bluredEyes;

  int _current = 0;
  int correct = 0;
  float rotationAngle = 0.0f;
  float rotationTime = 0.0f;
  float rotationTimer = 0.0f;
  engine::Quaternion fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Quaternion toRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool isRotating = false;
  int clicksInaRow = 0;
  float completedRotation = 0.0f;
  float targetManyEyesRotation = 0.0f;
  int timesRotated = 0;
  bool puzzleStarted = false;

  void Initialize() override;
  void OnClick();
  void StartRotation();
  void StartManyEyesRotation();

  void OnInteract() override;
  void OnHoverEnter() override;
  void OnHoverExit() override;

 protected:
  void OnDestroy() override;

 private:
  void Pick();
  void RotationStep();
  void ManyEyesStep();
  void SwapFaces();
  void OnUnhighlight(const std::string& eventName);
  void DeregisterUnhighlight();
  [[nodiscard]] std::string UnhighlightEvent() const { return "Unhighlight_" + objectName; }

  bool unhighlightRegistered_ = false;
  bool clickBound_ = false;
};

}  // namespace Roadmoor
