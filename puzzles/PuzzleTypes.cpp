#include "puzzles/PuzzleTypes.h"

#include "engine/data/Reflection.h"
#include "puzzles/PlaceholderPuzzleSystem.h"
#include "puzzles/PuzzlePlaceholderUI.h"
#include "puzzles/PuzzleSystemController.h"

namespace Roadmoor {

void RegisterPuzzleTypes() {
  engine::Reflect<PuzzleSystemController>("Roadmoor.PuzzleSystemController")
      .Field("placeholderUI", &PuzzleSystemController::placeholderUI);
  engine::Reflect<PlaceholderPuzzleSystem>("Roadmoor.PlaceholderPuzzleSystem")
      .Field<RegisterScope>("registrationLifetime", &PlaceholderPuzzleSystem::registrationLifetime,
                            RegisterScope::CREATION_DESTROY)
      .Field<bool>("setInactiveAfterRegistration", &PlaceholderPuzzleSystem::setInactiveAfterRegistration, false)
      .Field<engine::BoundEvent<>>("onPuzzleStarted", &PlaceholderPuzzleSystem::onPuzzleStarted)
      .Field<engine::BoundEvent<>>("onPuzzleSolved", &PlaceholderPuzzleSystem::onPuzzleSolved)
      .Field("title", &PlaceholderPuzzleSystem::title)
      .Field("description", &PlaceholderPuzzleSystem::description)
      .Field("autoSolve", &PlaceholderPuzzleSystem::autoSolve, true)
      .Field("secondsToSolve", &PlaceholderPuzzleSystem::secondsToSolve, 10.0f)
      .Field("timer", &PlaceholderPuzzleSystem::timer);
  ReflectMenuOverlay<PuzzlePlaceholderUI>("Roadmoor.PuzzlePlaceholderUI")
      .Field("txtTitle", &PuzzlePlaceholderUI::txtTitle)
      .Field("txtDescription", &PuzzlePlaceholderUI::txtDescription)
      .Field("txtTime", &PuzzlePlaceholderUI::txtTime)
      .Field("btnSolve", &PuzzlePlaceholderUI::btnSolve)
      .Method("Solve", &PuzzlePlaceholderUI::Solve);
}

}  // namespace Roadmoor
