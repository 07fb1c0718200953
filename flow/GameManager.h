#pragma once
// GameManager: the ride scene's root. It holds the ride's managers, starts them in a fixed
// order, offers the operations that end, abort and quit the ride, and is the one door to
// the scene-object registry, the interaction mute and the crosshair.
//   Awake (creation)    becomes the instance; installs what the layers below reach the
//                       ride root through (the narrative's RideRoot, the save game's ride
//                       scene, the crosshair's mute query, the director's video abort)
//   Start (first frame) the start order: in VR the view goes black at once; the registry;
//                       the user interface; cameras; the narrative hub; cars; the pause
//                       model; the environment (the current ride's default); auto-quit;
//                       then isRideRunning. The scene loader is still finishing then.
//   OnDestroy           auto-quit, pause model, user interface, cameras, environment are
//                       taken down in this order
// Leaving a ride always ends in CleanUpRide: OnQuitRide is raised once and emptied, the
// full-screen video is switched off, all sound stops at once, and the main-menu set loads
// with held activation behind its loading screen. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "flow/RideSaveGameScene.h"
#include "flow/pause/PauseManager.h"
#include "flow/scenes/SceneManagementService.h"
#include "flow/scenes/SceneSet.h"
#include "framework/updates/SingletonComponent.h"
#include "interaction/AssetRegistrationAccess.h"
#include "interaction/GlobalInteractableState.h"
#include "interaction/SceneObjectRegistry.h"
#include "narrative/NarrativeSystemManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/video/VideoController.h"
#include "ride/CarManager.h"
#include "ride/RideEnvironmentManager.h"
#include "ui/UIInteractableController.h"
#include "ui/UIManager.h"
#include "vr/OXRSubtitles.h"

namespace engine::graph {
class Graph;
}

namespace Tarnwick::Persistence {
class PlayerService;
}

namespace Roadmoor {

class RegisteredCharacterAnimationController;
class SoundService;

// Settings of an automatic quit of an idle ride. Its start only looks the scene service up:
// no idle time is counted and no ride is left.
class RideAutoQuit {
 public:
  void Init();
  void Deinit() {}

  bool _autoQuitIfNoInput = false;
  float _autoQuitTime = 300.0f;
  float _collectedAutoQuitTime = 0.0f;
  Tarnwick::Services::SceneManagementService* _sceneService = nullptr;

  static void Describe(engine::TypeBuilder<RideAutoQuit>& t) {
    t.Field("_autoQuitIfNoInput", &RideAutoQuit::_autoQuitIfNoInput, false)
        .Field("_autoQuitTime", &RideAutoQuit::_autoQuitTime, 300.0f);
  }
};

class GameManager : public Tarnwick::Utility::SingletonComponent<GameManager> {
 public:
  // Set in the editor.
  engine::Ref<AssetRegistrationAccess> assetRegistrationAccess;
  engine::Ref<AssetRegistrationAccess> assetRegistrationAccessIntegrityCheck;
  engine::Ref<Roadmoor::UIManager> uiManager;
  engine::Ref<Roadmoor::UI::UIInteractableController> uIInteractableController;
  engine::Ref<Roadmoor::CameraManager> cameraManager;
  engine::Ref<Roadmoor::NarrativeSystemManager> narrativeSystemManager;
  std::shared_ptr<Tarnwick::Services::SceneSet> mainMenuSceneSet;
  RideAutoQuit autoQuit;
  engine::Ref<OXRSubtitles> subtitlesVR;

  // Set when the ride is being left through the pause menu.
  bool isAbortingRide = false;
  // From the end of the start order until the ride is cleaned up.
  bool isRideRunning = false;
  Roadmoor::RideEnvironmentManager environmentManager;
  Roadmoor::GlobalInteractableState globalInteractableState;

  // Subscribers may add themselves; nothing raises it.
  static inline engine::DelegateList<void()> OnStartRide;
  // Raised once when a ride is cleaned up, emptied first; later rides subscribe anew.
  static inline engine::DelegateList<void()> OnQuitRide;

  [[nodiscard]] Roadmoor::UIManager* UIManager() const { return uiManager.Get(); }
  [[nodiscard]] Roadmoor::UI::UIInteractableController* UIInteractableController() const {
    return uIInteractableController.Get();
  }
  [[nodiscard]] Roadmoor::CameraManager* CameraManager() const { return cameraManager.Get(); }
  [[nodiscard]] Roadmoor::NarrativeSystemManager* NarrativeSystemManager() const {
    return narrativeSystemManager.Get();
  }
  [[nodiscard]] Roadmoor::Car::CarManager* CarManager() const { return _carManager.Get(); }
  // The instance's pause model; null without a ride root.
  [[nodiscard]] static Roadmoor::PauseManager* pauseManager();
  // The video service's full-screen controller; null without it.
  [[nodiscard]] static Roadmoor::VideoController* VideoController();
  [[nodiscard]] bool globalIsInteractablesEnabled() const { return globalInteractableState.enabled; }

  // The ride was played to its end (the graph's end node): the save-game service finishes
  // its current ride, then the ride is cleaned up.
  void EndRide();
  // Leaves the ride for the main menu: LeaveRide, then all sound stops and the main menu loads.
  void CleanUpRide();
  // The first steps of every way out: isRideRunning off, OnQuitRide once, the video off.
  void LeaveRide();
  // Plays the current ride again: takes its scene set from the save game (without it, or
  // without the scene service, logs "<source>: the current ride has no scene set to load"
  // and does nothing else), LeaveRide of the instance, the caller's step, the ride's saved
  // progress reset when asked, all sound stopped, then the set loaded without waiting for
  // activation, behind the loading screen.
  static void RestartRide(Tarnwick::Persistence::PlayerService* player,
                          Tarnwick::Services::SceneManagementService* scenes, SoundService* sound,
                          bool resetProgress, const std::function<void()>& afterLeaving, std::string_view source,
                          const engine::Object* context);
  // Leaves the ride from the pause menu: aborts the "SubtitleDirector" and the video first.
  void BackToMainMenu();
  // Cleans up, then quits the application.
  void QuitGame();

  void MuteInteractions() { globalInteractableState.MuteInteractions(); }
  void UnmuteInteractions() { globalInteractableState.UnmuteInteractions(); }
  void HideCrosshair();
  void ShowCrosshair();
  void ChangeCrosshair(UI::UICrosshairController::CrosshairGraphic graphic);
  void MuteInteractionsAndHideCrosshair();
  void UnmuteInteractionsAndShowCrosshair();
  // Repeated graph mutes count once; the crosshair follows every call.
  void MuteInteractionsFromGraph();
  void UnmuteInteractionsFromGraph();

  // The scene-object registry, one to one (see SceneObjectRegistry.h).
  template <class T>
  static void RegisterAsset(T& asset) {
    SceneObjectRegistry::RegisterAsset<T>(asset);
  }
  template <class T>
  static void RegisterAssetWith(AssetRegistrationAccess& registry, T& asset) {
    SceneObjectRegistry::RegisterAssetWith<T>(registry, asset);
  }
  template <class T>
  static void DeregisterAsset(T& asset) {
    SceneObjectRegistry::DeregisterAsset<T>(asset);
  }
  template <class T>
  [[nodiscard]] static engine::Ref<T> FindAsset(std::string_view name, bool integrityCheck = false) {
    return SceneObjectRegistry::FindAsset<T>(name, integrityCheck);
  }
  template <class T>
  [[nodiscard]] static AssetList<T> FindAssets(std::string_view name, bool integrityCheck = false) {
    return SceneObjectRegistry::FindAssets<T>(name, integrityCheck);
  }
  template <class T>
  static bool TryGetAsset(std::string_view name, engine::Ref<T>& asset, bool integrityCheck = false) {
    return SceneObjectRegistry::TryGetAsset<T>(name, asset, integrityCheck);
  }
  template <class T>
  static bool TryGetAssets(std::string_view name, AssetList<T>& list, bool integrityCheck = false) {
    return SceneObjectRegistry::TryGetAssets<T>(name, list, integrityCheck);
  }
  template <class T>
  [[nodiscard]] static AssetList<T> GetEnumerableAssets() {
    return SceneObjectRegistry::GetEnumerableAssets<T>();
  }
  template <class T>
  [[nodiscard]] static int GetRegisteredAssetsCount() {
    return SceneObjectRegistry::GetRegisteredAssetsCount<T>();
  }
  template <class T>
  [[nodiscard]] static std::vector<T*> GetAllObjectsOfType(std::string_view dbgLogPrefix = {}) {
    return SceneObjectRegistry::GetAllObjectsOfType<T>(dbgLogPrefix);
  }
  static void IntegrityCheckRegistration() { SceneObjectRegistry::IntegrityCheckRegistration(); }
  static engine::Ref<RegisteredInteractable> FindInteractable(std::string_view name) {
    return SceneObjectRegistry::FindInteractable(name);
  }
  // The driver's rig registered under the current ride's defaultDriverRigName, or null;
  // neither argument changes the result.
  static engine::Ref<RegisteredCharacterAnimationController> GetCharacterController(
      const engine::graph::Graph* graph, std::string_view driverBlackboardVariableName);

  static void Describe(engine::TypeBuilder<GameManager>& t);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<Roadmoor::Car::CarManager> _carManager;
  engine::Ref<Roadmoor::PauseManager> _pauseManager;
  RideSaveGameScene saveGameScene_{*this};
};

}  // namespace Roadmoor
