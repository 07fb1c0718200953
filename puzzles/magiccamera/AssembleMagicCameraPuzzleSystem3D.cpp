/*
 * Keeps the state that the camera's body, parts and ghosts share: the list of parts, which sides
 * are taken, and what may be used at the moment. StartPuzzle has to come first, because it
 * collects the parts the other methods walk through and stores the rig pose that OnSolved
 * restores. Around a movement, SetAllObjectsInteractable(false) locks everything and
 * SelGloveBoxInteractables opens it again, either directly or through HandBackAfter.
 */
#include "puzzles/magiccamera/AssembleMagicCameraPuzzleSystem3D.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "framework/services/ServiceLocator.h"
#include "input/CursorUtil.h"
#include "input/InputService.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "puzzles/magiccamera/HoloObject.h"
#include "puzzles/magiccamera/MagicCamera.h"
#include "puzzles/magiccamera/MagicCameraPart.h"
#include "puzzles/selection/ZETOInputManager.h"
#include "puzzles/selection/ZETOSelectablesController.h"
#include "vr/OXR.h"
#include "vr/OXRZetoSelectableElement.h"

namespace Roadmoor {

const char* AssembleMagicCameraPuzzleSystem3D::SideName(CubeSide side) {
  // The order must follow the values of CubeSide, which serve as the index. MagicCamera joins two
  // of these words into a clip name such as "front_to_top", so they must also match the clips. A
  // value out of range gives an empty string.
  static constexpr std::array<const char*, SIDE_COUNT> NAMES = {"front", "top", "back", "left", "bottom", "right"};
  const auto i = static_cast<std::size_t>(side);
  return i < NAMES.size() ? NAMES[i] : "";
}

std::vector<AssembleMagicCameraPuzzleSystem3D::Side> AssembleMagicCameraPuzzleSystem3D::DefaultSides() {
  std::vector<Side> sides;
  // Entry i holds side i; GetSide relies on this when it uses the side as an index.
  for (int i = 0; i < SIDE_COUNT; ++i) sides.push_back({static_cast<CubeSide>(i), false});
  return sides;
}

// The reference is taken by value, so the routine holds its own copy across the wait, and it is
// resolved only afterwards: if the puzzle has gone by then, nothing happens.
engine::Routine AssembleMagicCameraPuzzleSystem3D::HandBackAfter(float seconds,
                                                                 engine::Ref<AssembleMagicCameraPuzzleSystem3D> puzzle) {
  co_await engine::WaitSeconds(seconds);
  if (AssembleMagicCameraPuzzleSystem3D* p = puzzle.Get()) p->SelGloveBoxInteractables(nullptr);
}

void AssembleMagicCameraPuzzleSystem3D::StartPuzzle() {
  const auto* locator = Tarnwick::Services::ServiceLocator::IsInstantiated()
                            ? Tarnwick::Services::ServiceLocator::Instance()
                            : nullptr;
  inputService_ = locator ? locator->GetService<InputService>() : nullptr;
  soundService_ = locator ? locator->GetService<SoundService>() : nullptr;
  selectionType = SelectionType::GhostObjects;

  // The pose must be read before TeleportCar moves the rig, or OnSolved would put the car back at
  // the origin.
  if (const engine::Node* rig = carRig.Get()) {
    _originalCarPosition = rig->position();
    _originalCarRotation = rig->rotation();
  }
  TeleportCar(engine::Vector3(0.0f), engine::QuaternionIdentity());

  if (ZETOInputManager* kit = ZETOInputManager::Instance.Get()) kit->selectionActive = true;
  if (ZETOSelectablesController* controller = ZETOSelectablesController::Instance.Get())
    controller->SelectFirstInteractableForCurrentInputType();

  // Emptied first, so that a second start does not list the parts twice.
  _cameraParts.clear();
  for (MagicCameraPart* part : engine::SceneManager::FindObjectsOfType<MagicCameraPart>()) _cameraParts.emplace_back(part);
  if (!solvedBound_) {
    onPuzzleSolved.AddListener({this, &AssembleMagicCameraPuzzleSystem3D::OnSolved});
    solvedBound_ = true;
  }

  if (VR::OXR::enabled)
    for (VR::OXRZetoSelectableElement* element : node().GetComponentsInChildren<VR::OXRZetoSelectableElement>(true))
      element->node().SetActive(true);
}

void AssembleMagicCameraPuzzleSystem3D::TeleportCar(const engine::Vector3& position, const engine::Quaternion& rotation) {
  engine::Node* rig = carRig.Get();
  if (!rig) return;
  rig->SetPosition(position);
  rig->SetRotation(rotation);
}

AssembleMagicCameraPuzzleSystem3D::Side& AssembleMagicCameraPuzzleSystem3D::GetSide(CubeSide side) {
  // A list of the wrong length is replaced by a fresh one, which loses its isTaken marks and
  // invalidates references handed out earlier. A side out of range falls back to the first entry,
  // front.
  if (_sides.size() != SIDE_COUNT) _sides = DefaultSides();
  const auto i = static_cast<std::size_t>(side);
  return _sides[i < _sides.size() ? i : 0];
}

AssembleMagicCameraPuzzleSystem3D::Side& AssembleMagicCameraPuzzleSystem3D::ActiveSide() {
  const MagicCamera* body = magicCamera.Get();
  return GetSide(body ? body->currentPosition() : CubeSide::front);
}

bool AssembleMagicCameraPuzzleSystem3D::PuzzleSolved() const {
  // A part that is gone or sits on no side counts as unsolved. An empty list gives true, so the
  // answer means something only once StartPuzzle has found the parts.
  return std::all_of(_cameraParts.begin(), _cameraParts.end(), [](const engine::Ref<MagicCameraPart>& ref) {
    const MagicCameraPart* part = ref.Get();
    return part && part->currentSide && *part->currentSide == part->correctSide;
  });
}

void AssembleMagicCameraPuzzleSystem3D::SetAllObjectsInteractable(bool value) {
  if (MagicCamera* body = magicCamera.Get()) body->SetInteractable(value);
  for (const engine::Ref<MagicCameraPart>& ref : _cameraParts) {
    MagicCameraPart* part = ref.Get();
    if (!part) continue;
    part->SetInteractable(value);
    // With true, both a part and its ghost become usable, wherever the part is.
    // SelGloveBoxInteractables is the call that tells them apart.
    if (HoloObject* ghost = part->holoObject.Get(); ghost && selectionType == SelectionType::GhostObjects)
      ghost->SetInteractable(value);
  }
}

void AssembleMagicCameraPuzzleSystem3D::SelGloveBoxInteractables(MagicCameraPart* currentPart) {
  if (MagicCamera* body = magicCamera.Get()) body->SetInteractable(true);
  for (const engine::Ref<MagicCameraPart>& ref : _cameraParts) {
    MagicCameraPart* part = ref.Get();
    if (!part) continue;
    if (selectionType == SelectionType::Direct) {
      part->SetInteractable(true);
      continue;
    }
    // With ghosts, exactly one of the two is usable: the part while it lies on the glove box, its
    // ghost while the part sits on a side.
    part->SetInteractable(part->isOnGloveBox);
    if (HoloObject* ghost = part->holoObject.Get()) ghost->SetInteractable(!part->isOnGloveBox);
  }
  ZETOSelectablesController* controller = ZETOSelectablesController::Instance.Get();
  // Without a part, as after a turn or a shake, the kit's selection stays as it is.
  if (!currentPart || !controller) return;
  // The casts give both branches the common base type that the conditional operator needs.
  ZETOSelectable* chosen = currentPart->isOnGloveBox ? static_cast<ZETOSelectable*>(currentPart)
                                                     : static_cast<ZETOSelectable*>(currentPart->holoObject.Get());
  controller->ChangeSelection(chosen, false);
}

void AssembleMagicCameraPuzzleSystem3D::OnSolved() {
  if (const MagicCamera* body = magicCamera.Get()) {
    if (engine::Animator* rotation = body->rotationAnimator.Get()) rotation->Play("idle", -1, 0.0f);
    if (engine::Animator* global = body->globalAnimator.Get()) global->StopPlayback();
  }
  // Locks the body, parts and ghosts before the kit is switched off and the ghosts are hidden
  // below.
  SetAllObjectsInteractable(false);
  if (ZETOInputManager* kit = ZETOInputManager::Instance.Get()) kit->selectionActive = false;
  CursorUtil::SetCursorVisible_ZETO(false);
  for (const engine::Ref<MagicCameraPart>& ref : _cameraParts) {
    MagicCameraPart* part = ref.Get();
    if (!part) continue;
    part->SetOutline(false);
    if (HoloObject* ghost = part->holoObject.Get()) ghost->node().SetActive(false);
  }
  PlaySound(puzzleSolvedSoundEvent);
  TeleportCar(_originalCarPosition, _originalCarRotation);
}

void AssembleMagicCameraPuzzleSystem3D::PlaySound(const std::string& event) const {
  SoundService* sound = soundService_.Get();
  if (!sound) return;
  if (engine::audio::SoundEventEmitter* emitter = sound->Emitters().GetEmitter(_soundEmitter, true))
    SoundEventEmitterExtensions::PlayEvent(emitter, event);
}

}  // namespace Roadmoor
