/*
 * Runs an outside scene from the camera switch to the solve. StartPuzzle mutes the interactions
 * and listens for the finishing event, UpdatePuzzle follows the spline until its end and then
 * unmutes, and OnFinishInteraction solves directly or through a cutscene. The mutes pushed on the
 * game are counted in mutes_, so that SolvePuzzleSystem can take back exactly those still open,
 * whichever step the finish came in.
 */
#include "puzzles/outside/OutsideInteractionPuzzle.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Light.h"
#include "engine/splines/SplineFollower.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredDirector.h"
#include "interaction/RegisteredInteractable.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "vr/OXR.h"

namespace Roadmoor {
namespace {

// Asks whether the manager exists before fetching it; callers have to handle null.
GameManager* OutsideGame() { return GameManager::IsInstantiated() ? GameManager::Instance() : nullptr; }

}  // namespace

void OutsideInteractionPuzzle::StartPuzzle() {
  GameManager* game = OutsideGame();
  if (CameraManager* cameras = game ? game->CameraManager() : nullptr; cameras && outsideCam)
    cameras->SetMainCamera(outsideCam->node().name(), false);
  engine::splines::SplineFollower* follower = splineController.Get();
  if (VR::OXR::enabled) {
    // Position 1 is the spline's end, so in VR the first UpdatePuzzle already takes the end
    // branch.
    if (follower) follower->SetRelativePosition(1.0f);
    if (engine::Node* driver = driverContainer.Get()) driver->SetActive(false);
  } else if (follower) {
    follower->Play();
  }
  Mute();
  Listen(true);
  // Has to be read before UpdatePuzzle first dims the light, since each later intensity is
  // computed from this value.
  if (const engine::Light* light = lightOnAlongSpline.Get()) lightOriginalIntensity = light->intensity;
}

void OutsideInteractionPuzzle::UpdatePuzzle() {
  if (atSplinesEnd) return;
  const engine::splines::SplineFollower* follower = splineController.Get();
  // Without a follower the ride counts as finished, so the interactables still become usable.
  const float along = follower ? follower->RelativePosition() : 1.0f;
  engine::Light* light = lightOnAlongSpline.Get();
  if (along < 1.0f) {
    // Scaled from the remembered value, not the current one, so the dimming does not add up:
    // intensity 8 at 0.25 of the way gives 2.
    if (light) light->intensity = lightOriginalIntensity * along;
    return;
  }
  if (light) light->intensity = lightOriginalIntensity;
  Unmute();
  for (const std::string& name : interactables) {
    engine::Ref<RegisteredInteractable> object;
    if (GameManager::TryGetAsset<RegisteredInteractable>(name, object)) object->SetIsInteractable(true);
  }
  atSplinesEnd = true;
}

void OutsideInteractionPuzzle::OnFinishInteraction(const std::string&) {
  // Without a timeline the listener stays registered, so a repeated event can still arrive here
  // after the solve.
  if (IsPuzzleSolved()) return;
  if (!timelineBeforeSolve) {
    SolvePuzzleSystem();
    return;
  }
  // Removed first, so the event cannot start the cutscene a second time while it plays.
  Listen(false);
  // A finish after the spline's end takes mutes_ from 0 to 1; one before the end takes it from 1
  // to 2. The solve clears either.
  Mute();
  engine::Ref<RegisteredInteractable> box;
  if (GameManager::TryGetAsset<RegisteredInteractable>(LOCKED_BOX, box)) box->node().SetActive(false);
  engine::Ref<RegisteredDirector> director;
  GameManager::TryGetAsset<RegisteredDirector>(SUBTITLE_DIRECTOR, director);
  if (RegisteredDirector* found = director.Get()) {
    found->PlayCutscene(timelineBeforeSolve, {this, &OutsideInteractionPuzzle::EndPuzzle});
  } else {
    engine::Log::Error(std::string("[OutsideInteraction] no director \"") + SUBTITLE_DIRECTOR + "\": solved at once",
                       this);
    // No cutscene will call EndPuzzle in this case, so it is called here; otherwise the mute above
    // would stay.
    EndPuzzle();
  }
}

void OutsideInteractionPuzzle::SolvePuzzleSystem() {
  if (IsPuzzleSolved()) return;
  GameManager* game = OutsideGame();
  // The counter goes down even without a game manager, so the loop ends in any case.
  for (; mutes_ > 0; --mutes_)
    if (game) game->UnmuteInteractions();
  if (game) game->ShowCrosshair();
  RegisteredPuzzleSystem::SolvePuzzleSystem();
}

void OutsideInteractionPuzzle::OnDestroy() {
  Listen(false);
  RegisteredPuzzleSystem::OnDestroy();
}

void OutsideInteractionPuzzle::Mute() {
  if (GameManager* game = OutsideGame()) {
    game->MuteInteractionsAndHideCrosshair();
    // Counted only when a mute was really pushed, which keeps the later unmutes in balance.
    ++mutes_;
  }
}

void OutsideInteractionPuzzle::Unmute() {
  GameManager* game = OutsideGame();
  if (!game || mutes_ == 0) return;
  game->UnmuteInteractionsAndShowCrosshair();
  --mutes_;
}

void OutsideInteractionPuzzle::Listen(bool listen) {
  // The hub is looked up only when listening starts and then kept, so OnDestroy deregisters from
  // the same hub and does not search for one.
  if (listen && !hub_) hub_ = RideRoot::NarrativeHub();
  NarrativeSystemManager* hub = hub_.Get();
  if (!hub || finishInteraction.empty()) return;
  const EventCallback callback(this, &OutsideInteractionPuzzle::OnFinishInteraction);
  // Deregistering first, even when about to register, keeps repeated calls from adding the
  // callback twice.
  hub->eventSystem.Deregister(finishInteraction, callback);
  if (listen) hub->eventSystem.RegisterAction(finishInteraction, callback);
}

}  // namespace Roadmoor
