/*
 * Launches the targets in list order from one routine and scores those that are hit. Initialize
 * starts the routine, SetObjectInMotion wakes a target, and a shot target calls back into
 * Addpoints, which takes one of two paths. In VR a popup carries the points to the score board and
 * currentScore stays as it is; on screen currentScore grows and the score texts are updated and
 * moved to the target. The flat crosshair is hidden at the start and whenever the choice panel is
 * shown.
 */
#include "puzzles/shootinggallery/ShootingGalleryPuzzleSystem.h"

#include <fmt/format.h>

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/cameras/CameraManager.h"
#include "puzzles/shootinggallery/Highscore3D_Popup.h"
#include "puzzles/shootinggallery/Shootable.h"
#include "ui/UIManager.h"
#include "ui/UIPlayerChoicesController.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

void ShootingGalleryPuzzleSystem::Initialize() {
  currentScore = 0.0f;
  spawnRoutine = StartRoutine(SpawnObjectsRoutine());
  HideCrosshair();
  ListenToChoicePanel(true);
}

void ShootingGalleryPuzzleSystem::OnDestroy() {
  // Removes the panel's listener, which is bound to this object, before the object goes away.
  ListenToChoicePanel(false);
  RegisteredPuzzleSystem::OnDestroy();
}

void ShootingGalleryPuzzleSystem::ListenToChoicePanel(bool listen) {
  const engine::Delegate<void()> hide{this, &ShootingGalleryPuzzleSystem::HideCrosshair};
  // A second start listens once, and the panel listened to is the one left at the end.
  if (UIPlayerChoicesController* panel = choicePanel_.Get()) panel->onPanelShown.RemoveListener(hide);
  choicePanel_ = nullptr;
  // Removal is already done at this point, so a call with false ends here with no panel stored.
  if (!listen || !GameManager::IsInstantiated()) return;
  const UIManager* ui = GameManager::Instance()->UIManager();
  UIPlayerChoicesController* panel = ui ? ui->playerChoicesController.Get() : nullptr;
  if (!panel) return;
  panel->onPanelShown.AddListener(hide);
  choicePanel_ = panel;
}

// The wait does not depend on the target: the next one starts after the interval even if the last
// is still moving. Two iterations over 4 targets make 8 launches, and an unset entry still takes
// its interval.
engine::Routine ShootingGalleryPuzzleSystem::SpawnObjectsRoutine() {
  for (int pass = 1; pass <= iterations; ++pass)
    for (std::size_t index = 0; index < movableObjectsInOrder.size(); ++index) {
      SetObjectInMotion(static_cast<int>(index));
      co_await engine::WaitSeconds(intervalBetweenObjectSpawn);
    }
}

void ShootingGalleryPuzzleSystem::SetObjectInMotion(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= movableObjectsInOrder.size()) return;
  Shootable* target = movableObjectsInOrder[static_cast<std::size_t>(index)].Get();
  // Set before the null check, so an unset entry clears it instead of leaving the previous target
  // there.
  currentShootable = target;
  if (!target) return;
  // Shootable hides both nodes in Awake and in each Reset, so both have to be woken before the
  // move starts.
  target->node().SetActive(true);
  if (RegisteredInteractable* interactable = target->interactable.Get()) interactable->node().SetActive(true);
  ++target->timesAppeared;
  target->OnStartMoving();
}

void ShootingGalleryPuzzleSystem::Addpoints(Shootable& shootable) {
  if (VR::OXR::enabled)
    AddpointsInVR(shootable);
  else
    AddpointsOnScreen(shootable);
}

void ShootingGalleryPuzzleSystem::AddpointsInVR(const Shootable& shootable) {
  const RegisteredInteractable* interactable = shootable.interactable.Get();
  if (!popupTemplate || !interactable) return;
  engine::Node* instance = engine::SceneManager::Instantiate(*popupTemplate);
  if (!instance) return;
  const engine::Vector3 position = interactable->node().position();
  instance->SetPosition(position);
  instance->SetRotation(engine::QuaternionIdentity());
  // This Show also starts the popup's routine that hands the points to the score board later.
  if (Highscore3D_Popup* popup = instance->GetComponent<Highscore3D_Popup>()) popup->Show(position, shootable.basePointValue);
  const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
  const engine::Camera* camera = rig ? rig->currentCamera() : nullptr;
  // Without a camera the popup keeps its template's scale and the identity rotation.
  if (!camera) return;
  const engine::Vector3 eye = camera->node().position();
  // Multiplies the template's own scale by the distance to the eye, so a popup twice as far away
  // is made twice as large and looks the same size. It is set once and does not follow the player.
  instance->SetLocalScale(instance->localScale() * (POPUP_SCALE_PER_DISTANCE * glm::distance(instance->position(), eye)));
  instance->LookAt(eye);
}

void ShootingGalleryPuzzleSystem::AddpointsOnScreen(const Shootable& shootable) {
  // The total stays hidden until the first hit, and the flag keeps later hits from activating it
  // again.
  if (!firstObjectShot) {
    if (engine::text::TextMesh* sum = scoreSumText.Get()) sum->node().SetActive(true);
    firstObjectShot = true;
  }
  currentScore += static_cast<float>(shootable.basePointValue);
  if (engine::text::TextMesh* hit = objectScore.Get()) hit->SetText(std::to_string(shootable.basePointValue));
  if (engine::text::TextMesh* sum = scoreSumText.Get()) sum->SetText(fmt::format("{}", currentScore));
  const engine::Camera* camera = mainCamera();
  const engine::RectTransform* canvas = puzzleCanvas.Get();
  if (engine::RectTransform* container = scoreContainer.Get(); camera && canvas && container) {
    // Goes from the world to the screen and then into the canvas's own coordinates; the depth is
    // dropped and the container stays at z 0. If the conversion fails, the container keeps its
    // last position and the animation still plays.
    const engine::Vector3 screen = camera->WorldToScreenPoint(shootable.node().position());
    engine::Vector2 local(0.0f);
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, {screen.x, screen.y}, local))
      container->node().SetLocalPosition({local.x, local.y, 0.0f});
  }
  if (engine::Animation* animation = scoreAnimation.Get()) animation->Play();
}

void ShootingGalleryPuzzleSystem::PlayShootableSound(engine::audio::SoundEventEmitter* emitter,
                                                     const std::string& event) const {
  SoundEventEmitterExtensions::PlayEvent(emitter, event);
}

void ShootingGalleryPuzzleSystem::ShowCrosshair(bool shown) {
  if (engine::Node* crosshair = shootingCroshair.Get()) crosshair->SetActive(shown);
}

// Null without a game manager or a camera manager; the score texts still change then, but the
// container is not moved.
engine::Camera* ShootingGalleryPuzzleSystem::mainCamera() {
  const CameraManager* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
  return cameras ? cameras->MainCamera() : nullptr;
}

}  // namespace Roadmoor
