/*
 * Flies a camera part between the glove box and the active side of the body, and puts it on its
 * correct place when the puzzle is solved. OnClick accepts or refuses, MoveObject starts the
 * flight and locks the objects, and OnMovementEnded reparents the part and flips isOnGloveBox.
 * That flag keeps its old value in flight, because both ends of the flight ask GetTargetTransform
 * where to go. A side's isTaken changes at take-off, currentSide at landing.
 */
#include "puzzles/magiccamera/MagicCameraPart.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Renderer.h"
#include "interaction/movement/ObjectMovementHandler.h"
#include "puzzles/magiccamera/HoloObject.h"
#include "puzzles/magiccamera/MagicCamera.h"
#include "puzzles/selection/ZETOInputManager.h"

namespace Roadmoor {

namespace {

using Puzzle = AssembleMagicCameraPuzzleSystem3D;

// Joins part and side the way the scene's nodes are named: part "lens" on a side called "front"
// gives "lens_front", and its tape is then looked up as "StickyTape_lens_front".
std::string PlaceName(const std::string& objectName, Puzzle::CubeSide side) {
  return fmt::format("{}_{}", objectName, Puzzle::SideName(side));
}

}  // namespace

void MagicCameraPart::Awake() {
  MagicCameraObject::Awake();
  // Taken before any flight has reparented the node, since this is the place the part flies back
  // to.
  originalParent = node().parent();
  onClicked.AddListener({this, &MagicCameraPart::OnClick});
  if (Puzzle* puzzle = puzzleSystem.Get())
    puzzle->onPuzzleSolved.AddListener({this, &MagicCameraPart::InstaPlaceInTheRightSpot});
}

void MagicCameraPart::OnDestroy() {
  // The puzzle may already be gone when the part is destroyed, hence the check; the listener must
  // be the same object and method that Awake added.
  if (Puzzle* puzzle = puzzleSystem.Get())
    puzzle->onPuzzleSolved.RemoveListener({this, &MagicCameraPart::InstaPlaceInTheRightSpot});
  MagicCameraObject::OnDestroy();
}

std::string MagicCameraPart::TargetName() const {
  Puzzle* puzzle = puzzleSystem.Get();
  // Without a puzzle the front side stands in, so a name still comes out for look-ups and error
  // texts.
  return PlaceName(objectName, puzzle ? puzzle->ActiveSide().side : CubeSide::front);
}

engine::Node* MagicCameraPart::GetTargetTransform() const {
  if (!isOnGloveBox) return originalParent.Get();
  return engine::SceneManager::Find(TargetName());
}

void MagicCameraPart::OnClick() {
  Puzzle* puzzle = puzzleSystem.Get();
  if (!puzzle || !puzzle->magicCamera) return;
  // When every place takes every object, only a part coming from the glove box can be refused, and
  // only by an occupied side. In the other types the active side must be the part's correct one,
  // which holds for the way back too.
  const bool refused = puzzle->puzzleType == Puzzle::PuzzleType::allObjectsInAllPlaces
                           ? isOnGloveBox && puzzle->ActiveSide().isTaken
                           : puzzle->ActiveSide().side != correctSide;
  if (refused) {
    ShakeCamera();
    return;
  }
  // Checked before the ghost is shown, so a part that has nowhere to go leaves the scene
  // unchanged.
  if (!GetTargetTransform()) {
    engine::Log::Error(fmt::format("[MagicCamera] no node '{}' for the part '{}' to fly to",
                                   isOnGloveBox ? TargetName() : "its glove-box place", objectName),
                       this);
    return;
  }
  ShowGhost();
  MoveObject(false);
}

// Reads the puzzle without a null check; OnClick has made sure of it before calling.
void MagicCameraPart::ShowGhost() const {
  const Puzzle* puzzle = puzzleSystem.Get();
  if (puzzle->selectionType != Puzzle::SelectionType::GhostObjects) return;
  if (HoloObject* ghost = holoObject.Get()) ghost->node().SetActive(true);
}

void MagicCameraPart::MoveObject(bool isDetaching) {
  Puzzle* puzzle = puzzleSystem.Get();
  engine::Node* target = GetTargetTransform();
  ObjectMovementHandler* mover = objectMovementHandler.Get();
  // These checks come before any change, so a flight that cannot start neither locks the objects
  // nor marks a side. The text names the first thing lacking in the order target, handler, puzzle.
  if (!puzzle || !puzzle->magicCamera || !target || !mover) {
    engine::Log::Error(fmt::format("[MagicCamera] the part '{}' cannot fly: no {}", objectName,
                                   !target ? "target" : !mover ? "movement handler" : "puzzle"),
                       this);
    return;
  }
  mover->MoveFromTo(&node(), target, puzzle->movementSettings, {this, &MagicCameraPart::OnMovementEnded});
  puzzle->SetAllObjectsInteractable(false);
  puzzle->PlaySound(isDetaching ? onDetachedSoundEvent : onAttachedSoundEvent);
  if (engine::MeshRenderer* tape = activeStickyTape.Get()) tape->SetEnabled(false);
  if (isOnGloveBox) {
    // The side is reserved at take-off, not at landing. On the way back currentSide says which
    // side to free, as the active side may be another one by now.
    puzzle->ActiveSide().isTaken = true;
  } else if (currentSide) {
    puzzle->GetSide(*currentSide).isTaken = false;
  }
}

void MagicCameraPart::OnMovementEnded() {
  Puzzle* puzzle = puzzleSystem.Get();
  if (!puzzle || !puzzle->magicCamera) return;
  // Must run before isOnGloveBox flips below, or the target would be the place the part has just
  // left. The active side is read again here, so it has to be the one the flight started for.
  if (engine::Node* target = GetTargetTransform()) node().SetParent(target, true);
  if (isOnGloveBox) {
    const CubeSide side = puzzle->ActiveSide().side;
    currentSide = side;
    isOnGloveBox = false;
    const engine::Node* tapeNode = engine::SceneManager::Find("StickyTape_" + PlaceName(objectName, side));
    if (auto* tape = tapeNode ? tapeNode->GetComponent<engine::MeshRenderer>() : nullptr) {
      activeStickyTape = tape;
      tape->SetEnabled(true);
    }
    // Asked after currentSide and isOnGloveBox are updated, so the part that has just landed
    // counts with its new state.
    if (puzzle->PuzzleSolved()) puzzle->SolvePuzzleSystem();
  } else {
    currentSide.reset();
    isOnGloveBox = true;
  }
  const ZETOInputManager* kit = ZETOInputManager::Instance.Get();
  const bool gamepad = kit && kit->inputType == ZETOInputManager::InputType::gamepad;
  // Runs after landings in both directions; this part is passed along only with a gamepad,
  // otherwise null.
  puzzle->SelGloveBoxInteractables(gamepad ? this : nullptr);
}

void MagicCameraPart::ShakeCamera() {
  Puzzle* puzzle = puzzleSystem.Get();
  if (!puzzle) return;
  puzzle->PlaySound(puzzle->cameraShakeSoundEvent);
  puzzle->SetAllObjectsInteractable(false);
  const MagicCamera* body = puzzle->magicCamera.Get();
  if (engine::Animator* shake = body ? body->globalAnimator.Get() : nullptr) shake->Play("Shake", 0, 0.0f);
  // The objects were locked above, and this routine gets the 0.5 s delay and the puzzle reference.
  StartRoutine(Puzzle::HandBackAfter(SHAKE_SECONDS, puzzleSystem));
}

void MagicCameraPart::InstaPlaceInTheRightSpot() {
  const std::string name = PlaceName(objectName, correctSide);
  engine::Node* place = engine::SceneManager::Find(name);
  if (!place) {
    engine::Log::Error(fmt::format("[MagicCamera] no node '{}': the part '{}' stays where it is", name, objectName),
                       this);
    return;
  }
  node().SetPosition(place->position());
  // Parented after the position is set, and the rotation is cleared last so that it is relative to
  // the place: the part ends up turned exactly as the place node is.
  node().SetParent(place, true);
  node().SetLocalRotation(engine::QuaternionIdentity());
}

}  // namespace Roadmoor
