/*
 * Sets up a guessing game on street signs and ties it to the car's slow-downs. Init groups the
 * signs, picks one right sign per group and hooks the clicks, the graph's marker event and the end
 * of a slow-down. From then on events drive everything: a marker starts a slow-down, a wrong click
 * sets decisionTaken, and the end of the slow-down reads and clears it. OnSolved takes the hooks
 * off again.
 */
#include "puzzles/streetsigns/FindAsperStreetPuzzleController.h"

#include <algorithm>

#include <glm/gtx/norm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "flow/GameManager.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "puzzles/PuzzleOutlets.h"
#include "ride/CarManager.h"
#include "ride/CarSpeedController.h"

namespace Roadmoor {

namespace {

// `names` must not be empty; SetUpStreetSigns checks that before calling. Draws are independent,
// so two signs of one crossroads can get the same name.
const std::string& Draw(const std::vector<std::string>& names) {
  return names[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(names.size())))];
}

}  // namespace

void FindAsperStreetPuzzleController::Init() {
  if (movementInPhases.empty())
    engine::Log::Error("[FindAsperStreet] movementInPhases is empty: the car does not slow down at the crossroads", this);
  if (asperAnagrams.empty() || otherStreetNames.empty())
    engine::Log::Error("[FindAsperStreet] a name list is empty: signs without a name keep their own", this);
  // Fetched before SetUpStreetSigns, which names the signs through it; without it they keep their
  // own names but still answer clicks.
  if (GameManager::IsInstantiated()) interactableController = GameManager::Instance()->UIInteractableController();
  DivideSignsIntoSets();
  SetUpStreetSigns();
  NarrativeSystemManager* hub = RideRoot::NarrativeHub();
  // Registered before "Init" is sent, so a marker the graph raises in answer to it is heard.
  if (hub) hub->eventSystem.RegisterAction(MARKER_EVENT, EventCallback(this, &FindAsperStreetPuzzleController::OnMarkerReached));
  PuzzleOutlets::SendPuzzleEvent("Init");
  const Car::CarManager* cars = GameManager::IsInstantiated() ? GameManager::Instance()->CarManager() : nullptr;
  // Without a car the puzzle still runs: SpeedController() gives null, so no slow-down starts and
  // its end is not listened to.
  carController = cars ? cars->GetCar() : nullptr;
  if (Car::CarSpeedController* speed = SpeedController())
    speed->OnSpeedChangeOverDistanceValueEnd += {this, &FindAsperStreetPuzzleController::CheckIfPlayerChose};
  // The clean-up hangs on the solved event and not on RightAnswer, so it does not depend on which
  // path solved the puzzle.
  onPuzzleSolved.AddListener({this, &FindAsperStreetPuzzleController::OnSolved});
}

// Greedy grouping: the first sign left over is the centre, and signs near it join its group. Each
// pass takes at least that sign, so the loop ends. Distance counts from the centre, not from
// neighbour to neighbour.
void FindAsperStreetPuzzleController::DivideSignsIntoSets() {
  std::vector<engine::Ref<RegisteredInteractable>> unassigned;
  for (const auto& sign : *GameManager::FindAssets<RegisteredInteractable>(SIGN_NAME))
    if (sign) unassigned.push_back(sign);
  while (!unassigned.empty()) {
    const engine::Vector3 centre = unassigned.front()->node().position();
    std::vector<engine::Ref<RegisteredInteractable>> group{unassigned.front()};
    std::vector<engine::Ref<RegisteredInteractable>> rest;
    for (std::size_t i = 1; i < unassigned.size(); ++i) {
      // crossRoadsSqrRadius is a squared distance: a 20 unit radius is entered as 400. Signs at 0,
      // 10, 100 and 110 along a line then form two groups, since 10 squared is 100 but 100 squared
      // is 10000. The comparison is strict, so 0 leaves each sign in a group of its own.
      const bool near = glm::distance2(unassigned[i]->node().position(), centre) < crossRoadsSqrRadius;
      (near ? group : rest).push_back(unassigned[i]);
    }
    streetSignSets.push_back(std::move(group));
    unassigned = std::move(rest);
  }
}

void FindAsperStreetPuzzleController::SetUpStreetSigns() {
  UI::UIInteractableController* markers = interactableController.Get();
  const auto name = [&](RegisteredInteractable& sign, const std::vector<std::string>& names) {
    if (markers && !names.empty()) markers->OverrideInteractableMarkerName(sign, Draw(names));
  };
  for (const auto& group : streetSignSets) {
    if (group.empty()) continue;
    // Range's upper bound is used as exclusive: a group of three draws 0, 1 or 2. A sign standing
    // alone is the right one.
    const auto right = static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(group.size())));
    for (std::size_t i = 0; i < group.size(); ++i) {
      RegisteredInteractable* sign = group[i].Get();
      if (!sign) continue;
      if (i == right) {
        name(*sign, asperAnagrams);
        sign->onClicked.AddListener({this, &FindAsperStreetPuzzleController::RightAnswer});
      } else {
        name(*sign, otherStreetNames);
        sign->onClicked.AddListener({this, &FindAsperStreetPuzzleController::WrongAnswer});
      }
    }
  }
}

void FindAsperStreetPuzzleController::RightAnswer() {
  PlayGuessSound();
  SolvePuzzleSystem();
}

void FindAsperStreetPuzzleController::WrongAnswer() {
  PuzzleOutlets::SendPuzzleEvent("Wrong Answer");
  PlayGuessSound();
  // Keeps CheckIfPlayerChose from also sending "No Answer" for this crossroads. RightAnswer needs
  // no such mark, because OnSolved takes that listener off.
  decisionTaken = true;
}

void FindAsperStreetPuzzleController::OnMarkerReached(const std::string& /*eventName*/) {
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub())
    hub->SetBlackBoardValue<int>(DIALOG_VARIABLE, engine::Random::Shared().Range(0, 2));
  Car::CarSpeedController* speed = SpeedController();
  if (speed && !movementInPhases.empty()) {
    // Phases past the last curve reuse it: with three curves, phases 0, 1, 2, 3 pick curves 0, 1,
    // 2, 2. The outer min relies on the list not being empty, which is tested above.
    const std::size_t curve = std::min(static_cast<std::size_t>(std::max(phase, 0)), movementInPhases.size() - 1);
    speed->BeginSpeedChangeOverDistanceValue(
        slowDownDistance, Car::SpeedValue(Car::SpeedValueType::Absolute, speed->CurrentSpeed()), &movementInPhases[curve]);
  }
  // Counts the crossroads even when no slow-down could start, so the phase keeps step with the
  // markers.
  ++phase;
}

void FindAsperStreetPuzzleController::CheckIfPlayerChose() {
  if (!decisionTaken) {
    PuzzleOutlets::SendPuzzleEvent("No Answer");
  } else {
    // A wrong click covers one slow-down only; the flag is cleared so that the next crossroads
    // starts undecided.
    decisionTaken = false;
  }
}

void FindAsperStreetPuzzleController::OnSolved() {
  onPuzzleSolved.RemoveListener({this, &FindAsperStreetPuzzleController::OnSolved});
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub())
    hub->eventSystem.Deregister(MARKER_EVENT, EventCallback(this, &FindAsperStreetPuzzleController::OnMarkerReached));
  if (Car::CarSpeedController* speed = SpeedController()) speed->OnSpeedChangeOverDistanceValueEnd.RemoveAllListeners();
  for (const auto& group : streetSignSets) {
    for (const auto& sign : group) {
      if (!sign) continue;
      // Each sign carries just one of the two listeners. Removing both spares remembering which
      // sign of each group was the right one.
      sign->onClicked.RemoveListener({this, &FindAsperStreetPuzzleController::RightAnswer});
      sign->onClicked.RemoveListener({this, &FindAsperStreetPuzzleController::WrongAnswer});
    }
  }
}

void FindAsperStreetPuzzleController::PlayGuessSound() const {
  if (engine::audio::SoundEventEmitter* emitter = PuzzleOutlets::FindEmitter(guessSoundEmitter))
    SoundEventEmitterExtensions::PlayEvent(emitter, guessSoundEvent);
}

// Looked up on each call and null without a car, so callers test it before use.
Car::CarSpeedController* FindAsperStreetPuzzleController::SpeedController() const {
  const Car::RegisteredCarController* car = carController.Get();
  return car ? car->SpeedController() : nullptr;
}

}  // namespace Roadmoor
