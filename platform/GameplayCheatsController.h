#pragma once
// GameplayCheatsController: the ride's cheat menu, held by the UIManager. Its handlers are
// what the menu's buttons call; it has no start-up or per-frame logic of its own, and its
// services, camera list and bindings are set from outside.
//   RestartRide           the current ride again (GameManager::RestartRide), its progress
//                         reset with fromStart
//   Toggle...             the hierarchy and inspector windows, the game's canvases, the
//                         statistics overlay's panels, the log console
//   CycleQualitySettings  the next quality level (ultra wraps to very low), applied, not saved
//   FetchDebugCameras     the registered cameras with a debug index of 0 or more, by index
//                         (meant for the scene loader's onFinished, which it leaves)
//   SwitchTo...Camera     by the number key pressed (plus an offset), or the next or previous
//                         one, wrapping
//   ...Achievement(s)     tests of the achievement service with secretTestAchievement
//   virtual pointer       the hierarchy windows with a gamepad or keyboard: Enter/Exit/
//                         ToggleVirtualPointer, ClickVirtualPointer, ScrollRuntimeHierarchy
// A missing window, panel, raycaster, camera or service is skipped with one error line.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "platform/AchievementObject.h"
#include "platform/CheatMenuScreen.h"
#include "platform/DebugSetUpDebugConsole.h"
#include "platform/DebugToggleStatsOverlayState.h"

namespace Tarnwick::Services {
class SceneManagementService;
}
namespace Tarnwick::Persistence {
class SettingsService;
class SettingsData;
class PlayerService;
}  // namespace Tarnwick::Persistence
namespace Roadmoor::Car {
class RegisteredCarController;
}

namespace Roadmoor {

class AchievementService;
class InputService;
class RegisteredCamera;
class RoadmoorPlayerActions;
class ScrollRectNaviHelper;
class SoundService;
class UIManager;

class GameplayCheatsController : public engine::Component {
 public:
  // --- set in the editor ---
  engine::Ref<CheatMenuScreen> _cheatMenuOverlayScreen, _cheatMenuScreen, _runtimeHierarchyAndInspectorScreen;
  engine::Ref<engine::Button> _openCheatMenuScreenButton, _openCheatMenuScreenButtonPauseMenu,
      _closeCheatMenuScreenButton, _openRuntimeHierarchyAndInspectorScreenButton,
      _closeRuntimeHierarchyAndInspectorScreenButton, _fastForwardButton;
  engine::Ref<DebugToggleStatsOverlayState> _debugToggleStatsOverlayState;
  engine::Ref<engine::RectTransform> _runtimeHierarchyPanel, _runtimeInspectorPanel;
  engine::Ref<ScrollRectNaviHelper> _runtimeHierarchyScrollHelper, _runtimeInspectorScrollHelper;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
  engine::Ref<engine::RectTransform> _virtualPointerTransform;
  engine::Ref<engine::Node> _gameUIRoot;
  float _virtualPointerSpeed = 200.0f;
  float _virtualPointerPageScrollSpeed = 1.0f;
  bool _useEventSystemInGamepadMode = true;
  engine::Ref<DebugSetUpDebugConsole> _debugConsoleSetup;
  std::shared_ptr<AchievementObject> secretTestAchievement;
  std::vector<engine::Ref<engine::Canvas>> _uiCanvases;

  // --- services, set from outside ---
  engine::Ref<Tarnwick::Services::SceneManagementService> _sceneService;
  engine::Ref<Tarnwick::Persistence::SettingsService> _settingsService;
  engine::Ref<InputService> _inputService;
  engine::Ref<SoundService> _soundService;
  engine::Ref<AchievementService> _achievementService;
  engine::Ref<Tarnwick::Persistence::PlayerService> _playerService;

  // --- state ---
  bool _inFastForwardMode = false;
  std::vector<engine::Ref<RegisteredCamera>> _sortedDebugCameras;
  std::map<int, int> _cameraIndexToSortedIndex;
  int _currentSortedDebugCameraIndex = 0;
  engine::Vector2 _virtualPointerPosition{0.0f};
  bool _virtualPointerActive = false;
  std::vector<engine::RaycastResult> _raycastResults;
  bool _storedAllowMouseInput = false;

  // --- accessors; null when missing ---
  [[nodiscard]] Tarnwick::Persistence::SettingsData* Settings() const;
  [[nodiscard]] Roadmoor::UIManager* UIManager() const;
  [[nodiscard]] RoadmoorPlayerActions* PlayerActions() const;
  [[nodiscard]] Car::RegisteredCarController* CarController() const;
  [[nodiscard]] CheatMenuScreen* CheatMenuOverlayScreen() const { return _cheatMenuOverlayScreen.Get(); }

  // --- handlers ---
  void RestartRide(bool fromStart);
  void ToggleRuntimeHierarchy() { TogglePanel(_runtimeHierarchyPanel.Get(), "the runtime hierarchy panel"); }
  void ToggleRuntimeInspector() { TogglePanel(_runtimeInspectorPanel.Get(), "the runtime inspector panel"); }
  void ToggleGameUI();
  void ToggleStatsOverlayStats();
  void ToggleStatsOverlayDevice();
  void ToggleDebugConsole();
  void CycleQualitySettings();
  void FetchDebugCameras();
  void SwitchToCameraIndex(int offset);
  void SwitchToNextCamera() { StepCamera(1); }
  void SwitchToPrevCamera() { StepCamera(-1); }
  void ResetAllAchievements();
  void ReportSecretAchievement();
  void ResetSecretAchievement();
  void EnterHierarchyWindow();
  void ExitHierarchyWindow();
  void ToggleVirtualPointer(bool state);
  // A click at the pointer: the topmost graphic under it, then through the event system, or
  // to the first click handler up the hit's parents.
  void ClickVirtualPointer();
  void ScrollRuntimeHierarchy(float amount);
  void StartFastForwardNarrativeGraph() {}
  void StartSkipNextNode() {}
  void CycleFontScaling() {}
  void ToggleAudioProcessing() {}
  void KillAudio() {}

  static void Describe(engine::TypeBuilder<GameplayCheatsController>& t);

 private:
  void TogglePanel(engine::RectTransform* panel, const char* which);
  void StepCamera(int step);
  void SwitchToSortedCamera(int sortedIndex);
  bool CanReachAchievements();
};

}  // namespace Roadmoor
