#pragma once
// FindAsperStreetPuzzleController: the street signs. The car drives through crossroads of
// clickable signs (the registered interactables "StreetSign", grouped by distance); one sign
// of each crossroads shows an Asper anagram, the others other street names. The graph sends
// "MarkerReached" at each crossroads, where the car slows down over slowDownDistance; the
// right sign solves, a wrong one sends "Wrong Answer", and a crossroads passed without a
// click sends "No Answer" when its slow-down ends.
//   StartPuzzle  Init: signs grouped and named, "MarkerReached" heard, "Init" sent, the car's
//                end of a slow-down heard
//   solved       "MarkerReached" no longer heard, the signs' clicks and every run-time
//                listener of the car's end of a slow-down removed
// No curve in movementInPhases or an empty name list logs one error: no curve means no
// slow-down, a sign without a name keeps its own. A missing emitter only silences the click.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "interaction/RegisteredInteractable.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "ride/RegisteredCarController.h"
#include "ui/UIInteractableController.h"

namespace Roadmoor {

class FindAsperStreetPuzzleController : public RegisteredPuzzleSystem {
 public:
  static constexpr const char* SIGN_NAME = "StreetSign";
  static constexpr const char* MARKER_EVENT = "MarkerReached";
  static constexpr const char* DIALOG_VARIABLE = "HopsAsperDialog";

  // Set in the editor.
  float crossRoadsSqrRadius = 0.0f;
  std::vector<std::string> asperAnagrams;
  std::vector<std::string> otherStreetNames;
  float slowDownDistance = 10.0f;
  std::vector<engine::AnimationCurve> movementInPhases;  // one slow-down per crossroads; the last repeats
  std::string guessSoundEmitter = "R2_FindAsperStreet";
  std::string guessSoundEvent = "event:/ui/hover";

  // Run time.
  int phase = 0;  // crossroads reached so far
  bool decisionTaken = false;  // a wrong sign was clicked at this crossroads
  std::vector<std::vector<engine::Ref<RegisteredInteractable>>> streetSignSets;
  engine::Ref<Car::RegisteredCarController> carController;
  engine::Ref<UI::UIInteractableController> interactableController;

  void StartPuzzle() override { Init(); }
  void UpdatePuzzle() override {}

  void Init();
  void DivideSignsIntoSets();
  void SetUpStreetSigns();
  void OnMarkerReached(const std::string& eventName);
  void CheckIfPlayerChose();
  void RightAnswer();
  void WrongAnswer();

 private:
  void OnSolved();
  void PlayGuessSound() const;
  [[nodiscard]] Car::CarSpeedController* SpeedController() const;
};

}  // namespace Roadmoor
