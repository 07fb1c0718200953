/*
 * Runs a ride from start to exit and connects its managers to the rest of the game. Awake installs
 * the hooks through which other layers reach this object, Start initialises the managers, and
 * OnDestroy undoes both. The ways out differ in what they do first, but finishing, aborting and
 * quitting all meet in CleanUpRide, which loads the main menu, while RestartRide loads the current
 * ride's scene set again. Both go through LeaveRide, which tells the subscribers and stops the
 * video.
 */
#include "flow/GameManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "flow/GameConfig.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/FindService.h"
#include "interaction/RegisteredDirector.h"
#include "narrative/RideRoot.h"
#include "presentation/animation/RegisteredCharacterAnimationController.h"
#include "presentation/audio/SoundService.h"
#include "presentation/video/VideoService.h"
#include "vr/OXR.h"

namespace Roadmoor {

namespace {

using Tarnwick::Services::FindService;

}  // namespace

void RideAutoQuit::Init() { _sceneService = FindService<Tarnwick::Services::SceneManagementService>(); }

PauseManager* GameManager::pauseManager() {
  return IsInstantiated() ? Instance()->_pauseManager.Get() : nullptr;
}

// Null both without a video service and when the service has no fullscreen controller, so callers
// make a single check.
VideoController* GameManager::VideoController() {
  auto* videoService = FindService<VideoService>();
  return videoService ? videoService->fullscreenVideoController.Get() : nullptr;
}

void GameManager::Awake() {
  SingletonComponent::Awake();
  // BackToMainMenu and QuitGame set this flag; a new ride starts with it cleared.
  isAbortingRide = false;
  // The layers below the ride root reach it through these while it lives.
  RideRoot::Install({
      .narrativeSystemManager =
          [] { return IsInstantiated() ? Instance()->NarrativeSystemManager() : nullptr; },
      .currentRideSerializationName =
          [] {
            const auto ride = GameConfig::CurrentRide();
            return ride ? ride->serializationName : std::string();
          },
  });
  Tarnwick::Persistence::SaveGameScene::Install(&saveGameScene_);
  // Without an instance interactions count as enabled, so a crosshair works in scenes that have no
  // game manager.
  UI::ManagedCrosshair::interactionsEnabled = [] {
    return !IsInstantiated() || Instance()->globalIsInteractablesEnabled();
  };
  // The callback has to run even when there is no video to abort, or a caller waiting for it would
  // never continue.
  RegisteredDirector::abortVideoPlayback = [](std::function<void()> onAbortedPlayback) {
    if (auto* video = VideoController()) {
      video->AbortPlaying(std::move(onAbortedPlayback));
    } else if (onAbortedPlayback) {
      onAbortedPlayback();
    }
  };
}

void GameManager::Start() {
  // In VR the scene goes black before the managers below are initialised.
  if (VR::OXR::enabled && uiManager) uiManager->FadeOutScene(0.0f, engine::Color(0, 0, 0, 1));
  // The registry receives the pause manager here, ahead of that manager's own Init.
  SceneObjectRegistry::Init(_pauseManager.Get(), assetRegistrationAccess.Get(),
                            assetRegistrationAccessIntegrityCheck.Get());
  if (uiManager) uiManager->Init();
  if (cameraManager) cameraManager->Init();
  if (narrativeSystemManager) narrativeSystemManager->Init();
  if (_carManager) _carManager->Init();
  if (_pauseManager) _pauseManager->Init();
  const auto ride = GameConfig::CurrentRide();
  // Without a current ride the environment manager is still initialised, with an empty name.
  environmentManager.Init(ride ? ride->defaultEnvironment : std::string());
  autoQuit.Init();
  // Set last, once the managers have been initialised; LeaveRide clears it.
  isRideRunning = true;
}

void GameManager::OnDestroy() {
  Tarnwick::Persistence::SaveGameScene::Uninstall(&saveGameScene_);
  autoQuit.Deinit();
  if (_pauseManager) _pauseManager->Deinit();
  if (uiManager) uiManager->Deinit();
  if (cameraManager) cameraManager->Deinit();
  environmentManager.Deinit();
  // A newer ride root may already have installed its own.
  if (IsInstantiated() && Instance() != this) return;
  RideRoot::Uninstall();
  UI::ManagedCrosshair::interactionsEnabled = nullptr;
  RegisteredDirector::abortVideoPlayback = nullptr;
}

// Records the ride as finished before leaving it. The abort and quit paths skip this step and go
// to CleanUpRide without it.
void GameManager::EndRide() {
  if (auto* playerService = FindService<Tarnwick::Persistence::PlayerService>())
    playerService->FinishRide(playerService->CurrentRide());
  CleanUpRide();
}

void GameManager::LeaveRide() {
  isRideRunning = false;
  if (!OnQuitRide.empty()) {
    // Works on a copy with the list already cleared: a subscriber that leads back into LeaveRide
    // finds it empty and is not called twice, and one added during the calls is kept for the next
    // time.
    const auto subscribers = OnQuitRide;
    OnQuitRide.Clear();
    subscribers.Invoke();
  }
  if (auto* video = VideoController()) video->DisableEverything();
}

void GameManager::RestartRide(Tarnwick::Persistence::PlayerService* player,
                              Tarnwick::Services::SceneManagementService* scenes, SoundService* sound,
                              bool resetProgress, const std::function<void()>& afterLeaving, std::string_view source,
                              const engine::Object* context) {
  // Checked before anything is torn down, so a failed restart leaves the running ride as it was. A
  // non-null set also proves player is non-null, which the reset below relies on.
  auto set = player ? player->GetCurrentRideSceneSet() : nullptr;
  if (!set || !scenes) {
    engine::Log::Error(std::string(source) + ": the current ride has no scene set to load", context);
    return;
  }
  if (IsInstantiated()) Instance()->LeaveRide();
  // Runs after the quit subscribers and before progress is reset, so it still sees the old
  // progress.
  if (afterLeaving) afterLeaving();
  if (resetProgress) player->ResetCurrentRideFromPauseMenu();
  if (sound) sound->StopAllSound(false);
  // The set was fetched before the reset, so the ride loaded is the one that was current when the
  // restart was asked for.
  scenes->BeginLoadSceneSet(std::move(set), false, true);
}

// Each service is optional: without sound the menu still loads, and without the scene service the
// ride is left but no scene load begins.
void GameManager::CleanUpRide() {
  LeaveRide();
  if (auto* sound = FindService<SoundService>()) sound->StopAllSound(false);
  if (auto* scenes = FindService<Tarnwick::Services::SceneManagementService>())
    scenes->BeginLoadSceneSet(mainMenuSceneSet, true, true);
}

void GameManager::BackToMainMenu() {
  isAbortingRide = true;
  if (auto director = FindAsset<RegisteredDirector>("SubtitleDirector")) director->Abort();
  // Without a video controller nothing can hold the ride: leave at once.
  auto leave = [self = engine::Ref<GameManager>(this)] {
    if (self) self->CleanUpRide();
  };
  if (auto* video = VideoController()) {
    // CleanUpRide is left to the callback here, so the ride is not torn down by this function
    // itself.
    video->AbortPlaying(leave);
  } else {
    leave();
  }
}

// Unlike BackToMainMenu this does not wait for the video to abort: it cleans up directly and then
// asks the application to quit.
void GameManager::QuitGame() {
  isAbortingRide = true;
  CleanUpRide();
  engine::Application::Quit();
}

void GameManager::HideCrosshair() {
  if (uiManager) uiManager->ManagedCrosshair().Hide();
}

void GameManager::ShowCrosshair() {
  if (uiManager) uiManager->ManagedCrosshair().Display();
}

void GameManager::ChangeCrosshair(UI::UICrosshairController::CrosshairGraphic graphic) {
  if (uiManager) uiManager->ManagedCrosshair().ChangeGraphic(graphic);
}

void GameManager::MuteInteractionsAndHideCrosshair() {
  MuteInteractions();
  HideCrosshair();
}

void GameManager::UnmuteInteractionsAndShowCrosshair() {
  UnmuteInteractions();
  ShowCrosshair();
}

// Goes to the graph's own mute call in globalInteractableState, so pair it with
// UnmuteInteractionsFromGraph rather than with UnmuteInteractions.
void GameManager::MuteInteractionsFromGraph() {
  globalInteractableState.MuteInteractionsFromGraph();
  HideCrosshair();
}

void GameManager::UnmuteInteractionsFromGraph() {
  globalInteractableState.UnmuteInteractionsFromGraph();
  ShowCrosshair();
}

// Both arguments are ignored: the rig is looked up by the current ride's defaultDriverRigName,
// whichever graph or variable asks. Without a current ride the returned reference is empty, so
// callers must check it.
engine::Ref<RegisteredCharacterAnimationController> GameManager::GetCharacterController(
    const engine::graph::Graph* /*graph*/, std::string_view /*driverBlackboardVariableName*/) {
  const std::shared_ptr<RideConfig> ride = GameConfig::CurrentRide();
  engine::Ref<RegisteredCharacterAnimationController> rig;
  if (ride) TryGetAsset<RegisteredCharacterAnimationController>(ride->defaultDriverRigName, rig);
  return rig;
}

// The names are strings that content refers to, so renaming a C++ member does not require changing
// them. The three methods registered at the end can be reached by name as well.
void GameManager::Describe(engine::TypeBuilder<GameManager>& t) {
  t.Field("assetRegistrationAccess", &GameManager::assetRegistrationAccess)
      .Field("assetRegistrationAccessIntegrityCheck", &GameManager::assetRegistrationAccessIntegrityCheck)
      .Field("uiManager", &GameManager::uiManager)
      .Field("uIInteractableController", &GameManager::uIInteractableController)
      .Field("cameraManager", &GameManager::cameraManager)
      .Field("narrativeSystemManager", &GameManager::narrativeSystemManager)
      .Field("_carManager", &GameManager::_carManager)
      .Field("_pauseManager", &GameManager::_pauseManager)
      .Field("mainMenuSceneSet", &GameManager::mainMenuSceneSet)
      .Field("autoQuit", &GameManager::autoQuit)
      .Field("subtitlesVR", &GameManager::subtitlesVR)
      .Method("EndRide", &GameManager::EndRide)
      .Method("BackToMainMenu", &GameManager::BackToMainMenu)
      .Method("QuitGame", &GameManager::QuitGame);
}

}  // namespace Roadmoor
