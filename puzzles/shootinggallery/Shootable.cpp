/*
 * Takes a target through one appearance: the gallery activates its nodes and calls OnStartMoving,
 * and either a click (OnShot) or the end of the animation (OnDisappear) stops it, hides it and
 * puts it back. The listeners are added once in Awake and stay while the nodes go on and off. In
 * VR the crosshair is created at the first appearance and reused later.
 */
#include "puzzles/shootinggallery/Shootable.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Camera.h"
#include "interaction/RegisteredInteractable.h"
#include "puzzles/shootinggallery/Crosshair.h"
#include "puzzles/shootinggallery/ShootingGalleryPuzzleSystem.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

void Shootable::Awake() {
  puzzleSystem = engine::SceneManager::FindObjectOfType<ShootingGalleryPuzzleSystem>(true);
  trans = &node();
  initialPosition = node().position();
  animator = node().GetComponent<engine::Animator>();
  interactable = node().GetComponentInChildren<RegisteredInteractable>(true);
  _soundEmitter = node().GetComponent<engine::audio::SoundEventEmitter>();
  // The interactable reports both the click and the hover, so without one the target can still
  // move and disappear but never score.
  if (RegisteredInteractable* target = interactable.Get()) {
    target->onClicked.AddListener({this, &Shootable::OnClicked});
    target->onStartHover.Add({this, &Shootable::ShowGalleryCrosshair});
    target->onStopHover.Add({this, &Shootable::HideGalleryCrosshair});
    target->node().SetActive(false);
  } else {
    engine::Log::Error("[Shootable] (" + node().name() + ") has no interactable below it: it cannot be shot", this);
  }
  node().SetActive(false);
}

void Shootable::OnClicked() {
  OnShot();
  if (ShootingGalleryPuzzleSystem* gallery = puzzleSystem.Get())
    gallery->PlayShootableSound(_soundEmitter.Get(), gallery->ShootSoundEvent());
}

void Shootable::OnStartMoving() {
  if (engine::Animator* move = animator.Get()) move->Play("Move", -1, 0.0f);
  if (ShootingGalleryPuzzleSystem* gallery = puzzleSystem.Get())
    gallery->PlayShootableSound(_soundEmitter.Get(), gallery->SpawnSoundEvent());
  if (!VR::OXR::enabled) return;
  // Created once and kept; Activate shows it again after an earlier hit has hidden it.
  if (!crosshairInstance) InitializeCrosshair();
  if (Crosshair* aim = crosshairInstance.Get()) aim->Activate();
}

void Shootable::InitializeCrosshair() {
  RegisteredInteractable* target = interactable.Get();
  if (!crosshairTemplate || !target) return;
  engine::Node* instance = engine::SceneManager::Instantiate(*crosshairTemplate);
  if (!instance) return;
  instance->SetPosition(target->node().position());
  instance->SetName("crosshair_" + node().name());
  Crosshair* aim = instance->GetComponent<Crosshair>();
  if (!aim) {
    engine::Log::Error("[Shootable] (" + node().name() + ") the crosshair template has no Crosshair", this);
    return;
  }
  // Stored so that later appearances skip this method; running it again would make a second
  // crosshair and add its listeners too.
  crosshairInstance = aim;
  const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
  const engine::Camera* camera = rig ? rig->currentCamera() : nullptr;
  // The camera is taken once, at creation. With null the crosshair still follows the interactable,
  // but Crosshair::Update returns before it turns or scales.
  aim->OrientTowards(camera ? &camera->node() : nullptr);
  aim->MoveWith(&target->node());
  target->onStartHover.Add({aim, &Crosshair::StartAim});
  target->onStopHover.Add({aim, &Crosshair::StopAim});
  target->onClicked.AddListener({aim, &Crosshair::Hit});
}

void Shootable::OnShot() {
  wasShot = true;
  StopMoving();
  HideGalleryCrosshair();
  // Must come before Reset: on screen the score is placed at the node's position, and Reset moves
  // the node back to initialPosition.
  if (ShootingGalleryPuzzleSystem* gallery = puzzleSystem.Get()) gallery->Addpoints(*this);
  Reset();
}

// The target got away: it is hidden and put back as after a shot, but no points are added and
// wasShot is not set.
void Shootable::OnDisappear() {
  StopMoving();
  Reset();
  HideGalleryCrosshair();
}

bool Shootable::OnAnimationEvent(std::string_view functionName) {
  // Returns false for other event names, to report them as not handled here.
  if (functionName != "OnDisappear") return false;
  OnDisappear();
  return true;
}

void Shootable::Reset() {
  if (RegisteredInteractable* target = interactable.Get()) target->node().SetActive(false);
  node().SetActive(false);
  node().SetPosition(initialPosition);
}

void Shootable::StopMoving() {
  if (engine::Animator* move = animator.Get()) move->StopPlayback();
}

void Shootable::ShowGalleryCrosshair() {
  if (ShootingGalleryPuzzleSystem* gallery = puzzleSystem.Get()) gallery->ShowCrosshair(true);
}

void Shootable::HideGalleryCrosshair() {
  if (ShootingGalleryPuzzleSystem* gallery = puzzleSystem.Get()) gallery->ShowCrosshair(false);
}

}  // namespace Roadmoor
