/*
 * Steps the body through its sides with a matching clip and locks the puzzle while it turns;
 * separately, it can fly the body to a target node and enable its animation on arrival. The stored
 * side changes at the click, before the clip has run, so the puzzle's ActiveSide already gives the
 * new side during the turn.
 */
#include "puzzles/magiccamera/MagicCamera.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "interaction/movement/ObjectMovementHandler.h"

namespace Roadmoor {

void MagicCamera::Awake() {
  MagicCameraObject::Awake();
  onClicked.AddListener({this, &MagicCamera::RotateCamera});
}

void MagicCamera::SetCurrentPosition(int side) {
  // This closes the circle: from right (5) RotateCamera passes 6, which is out of range, so front
  // is stored.
  _currentPosition = side >= 0 && side < AssembleMagicCameraPuzzleSystem3D::SIDE_COUNT ? static_cast<CubeSide>(side)
                                                                                       : CubeSide::front;
}

void MagicCamera::RotateCamera() {
  const CubeSide from = _currentPosition;
  SetCurrentPosition(static_cast<int>(from) + 1);
  if (engine::Animator* animator = rotationAnimator.Get())
    animator->Play(std::string(AssembleMagicCameraPuzzleSystem3D::SideName(from)) + "_to_" +
                       AssembleMagicCameraPuzzleSystem3D::SideName(_currentPosition),
                   0, 0.0f);
  AssembleMagicCameraPuzzleSystem3D* puzzle = puzzleSystem.Get();
  if (!puzzle) return;
  puzzle->PlaySound(puzzle->cameraRotateSoundEvent);
  // Everything is locked before the wait begins, so no second click can start a turn until
  // HandBackAfter unlocks it.
  puzzle->SetAllObjectsInteractable(false);
  StartRoutine(AssembleMagicCameraPuzzleSystem3D::HandBackAfter(TURN_SECONDS, puzzleSystem));
}

void MagicCamera::FloatInFrontOfFace() {
  engine::Node* target = engine::SceneManager::Find("FloatingCameraTargetTransform");
  ObjectMovementHandler* mover = objectMovementHandler.Get();
  const AssembleMagicCameraPuzzleSystem3D* puzzle = puzzleSystem.Get();
  if (!target || !mover || !puzzle) {
    engine::Log::Error("[MagicCamera] cannot float: no FloatingCameraTargetTransform, movement handler or puzzle", this);
    return;
  }
  mover->MoveFromTo(&node(), target, puzzle->movementSettings, {this, &MagicCamera::EnableAnimation});
}

void MagicCamera::EnableAnimation() {
  if (engine::Animation* animation = node().GetComponent<engine::Animation>()) animation->SetEnabled(true);
}

}  // namespace Roadmoor
