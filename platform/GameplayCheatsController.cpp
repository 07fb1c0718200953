/*
 * Carries out debug commands: restarting the ride, toggling panels and overlays, cycling the
 * quality level, switching debug cameras, testing achievements and steering a virtual pointer.
 * Commands look up what they need when called, and many log an error and stop if it is missing.
 * Camera switching works on the list and map that FetchDebugCameras builds, so that has to run
 * first. EnterHierarchyWindow turns the pointer on and remembers the mouse setting;
 * ExitHierarchyWindow undoes both.
 */
#include "platform/GameplayCheatsController.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameManager.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/savegame/PlayerService.h"
#include "framework/settings/SettingsService.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "platform/AchievementService.h"
#include "presentation/audio/SoundService.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "ride/CarManager.h"
#include "ui/layout/RectTransformUtility.h"
#include "ui/layout/ScrollRectNaviHelper.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {

namespace {

// Modulus of the quality cycle, which therefore reaches levels 0 to 5; a level added to the
// enumeration above that stays out of the cycle until this grows too.
constexpr int kCheatsQualityLevels = 6;

// Returns void, so that a void command can report and leave in one statement, as in "return
// CheatsMissing(...)".
void CheatsMissing(const char* what, const engine::Object* context) {
  engine::Log::Error(std::string("[GameplayCheatsController] Missing ") + what + ".", context);
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with x from 0
// to 10 in a and from 10 to 20 in b, the test 10 < 10 fails.
bool CheatsRectsOverlap(const engine::Rect& a, const engine::Rect& b) {
  return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

}  // namespace

Tarnwick::Persistence::SettingsData* GameplayCheatsController::Settings() const {
  return _settingsService ? _settingsService->Settings().get() : nullptr;
}

// IsInstantiated is asked before Instance, here and in CarController, so a command given while
// there is no game manager gets null; callers must check for it.
UIManager* GameplayCheatsController::UIManager() const {
  return GameManager::IsInstantiated() ? GameManager::Instance()->UIManager() : nullptr;
}

RoadmoorPlayerActions* GameplayCheatsController::PlayerActions() const {
  return _inputService ? _inputService->PlayerActions() : nullptr;
}

Car::RegisteredCarController* GameplayCheatsController::CarController() const {
  if (!GameManager::IsInstantiated()) return nullptr;
  Car::CarManager* cars = GameManager::Instance()->CarManager();
  return cars ? cars->GetCar({}, false) : nullptr;
}

void GameplayCheatsController::RestartRide(bool fromStart) {
  GameManager::RestartRide(_playerService.Get(), _sceneService.Get(), _soundService.Get(), fromStart, nullptr,
                           "[GameplayCheatsController] RestartRide", this);
}

void GameplayCheatsController::TogglePanel(engine::RectTransform* panel, const char* which) {
  if (!panel) return CheatsMissing(which, this);
  // Flips the node's own flag and keeps no copy of it, so the toggle stays right when something
  // else has shown or hidden the panel.
  panel->node().SetActive(!panel->node().activeSelf());
}

void GameplayCheatsController::ToggleGameUI() {
  for (const auto& canvas : _uiCanvases) {
    // Each canvas is inverted from its own state: one on and one off become off and on, not alike.
    // Empty references are skipped without an error.
    if (canvas) canvas->SetEnabled(!canvas->enabled());
  }
}

void GameplayCheatsController::ToggleStatsOverlayStats() {
  if (!_debugToggleStatsOverlayState) return CheatsMissing("the stats overlay switch", this);
  _debugToggleStatsOverlayState->ToggleStats();
}

void GameplayCheatsController::ToggleStatsOverlayDevice() {
  if (!_debugToggleStatsOverlayState) return CheatsMissing("the stats overlay switch", this);
  _debugToggleStatsOverlayState->ToggleDevice();
}

void GameplayCheatsController::ToggleDebugConsole() {
  if (!_debugConsoleSetup) return CheatsMissing("the log console set-up", this);
  _debugConsoleSetup->ToggleDebugConsole();
}

void GameplayCheatsController::CycleQualitySettings() {
  Tarnwick::Persistence::SettingsData* settings = Settings();
  if (!settings || !_settingsService->deviceCapabilities) return CheatsMissing("the settings", this);
  using Level = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
  // A reference into the settings, so the assignment below changes the stored level itself and
  // ApplySettings then works with it.
  Level& level = settings->qualitySettings.qualityLevel;
  // From level 2 the next is 3; from 5 it is (5 + 1) % 6 = 0.
  level = static_cast<Level>((static_cast<int>(level) + 1) % kCheatsQualityLevels);
  settings->ApplySettings(*_settingsService->deviceCapabilities);
}

void GameplayCheatsController::FetchDebugCameras() {
  // Unhooks itself first, so a registration on onFinished leads to one fetch and not to one after
  // every later scene change.
  if (_sceneService) _sceneService->onFinished.RemoveListener({this, &GameplayCheatsController::FetchDebugCameras});
  _sortedDebugCameras.clear();
  _cameraIndexToSortedIndex.clear();
  for (const engine::Ref<RegisteredCamera>& camera : GameManager::GetEnumerableAssets<RegisteredCamera>()) {
    // A negative index keeps a camera out of both the number keys and the stepping.
    if (camera && camera->debugCameraIndex >= 0) _sortedDebugCameras.push_back(camera);
  }
  // The stable sort keeps cameras with equal indexes in the order they were enumerated, which also
  // decides the one the map below ends up with.
  std::stable_sort(_sortedDebugCameras.begin(), _sortedDebugCameras.end(),
                   [](const engine::Ref<RegisteredCamera>& a, const engine::Ref<RegisteredCamera>& b) {
                     return a->debugCameraIndex < b->debugCameraIndex;
                   });
  // Later entries overwrite earlier ones with the same index. Indexes 7, 2, 7 sort to 2, 7, 7 and
  // give 2 -> 0 and 7 -> 2; the camera at position 1 is then reached by stepping only.
  for (int i = 0; i < static_cast<int>(_sortedDebugCameras.size()); ++i)
    _cameraIndexToSortedIndex[_sortedDebugCameras[static_cast<std::size_t>(i)]->debugCameraIndex] = i;
}

void GameplayCheatsController::SwitchToCameraIndex(int offset) {
  RoadmoorPlayerActions* actions = PlayerActions();
  if (!actions) return CheatsMissing("the player actions", this);
  // A key's place in this array is the digit it stands for, so the order matters.
  const std::array<const RoadmoorPlayerActions::Button*, 10> keys{
      &actions->cheatsIndex0, &actions->cheatsIndex1, &actions->cheatsIndex2, &actions->cheatsIndex3,
      &actions->cheatsIndex4, &actions->cheatsIndex5, &actions->cheatsIndex6, &actions->cheatsIndex7,
      &actions->cheatsIndex8, &actions->cheatsIndex9};
  // The lowest digit wins when several keys are pressed together, because the loop returns at the
  // first. With offset 10 and key 3 the camera index looked up is 13, which is the camera's own
  // index and not its place in the list.
  for (int number = 0; number < static_cast<int>(keys.size()); ++number) {
    const auto& key = *keys[static_cast<std::size_t>(number)];
    if (!key || !key->WasPressed()) continue;
    const int index = offset + number;
    const auto found = _cameraIndexToSortedIndex.find(index);
    if (found == _cameraIndexToSortedIndex.end()) {
      engine::Log::Error("Failed to find debug camera with index <i>" + std::to_string(index) + "</i>!", this);
    } else {
      SwitchToSortedCamera(found->second);
    }
    return;
  }
}

void GameplayCheatsController::StepCamera(int step) {
  const int count = static_cast<int>(_sortedDebugCameras.size());
  // Has to come before the modulo below, which would otherwise divide by zero.
  if (count == 0) {
    engine::Log::Error("No debug cameras registered!", this);
    return;
  }
  int next = _currentSortedDebugCameraIndex + step;
  // With four cameras, stepping back from 0 gives -1 + 4 = 3 and stepping on from 3 gives 4 % 4 =
  // 0. The count is added once, so a step must not be below -count.
  next = next < 0 ? next + count : next % count;
  SwitchToSortedCamera(next);
}

// The index must lie within _sortedDebugCameras, as the subscript is not checked.
void GameplayCheatsController::SwitchToSortedCamera(int sortedIndex) {
  RegisteredCamera* camera = _sortedDebugCameras[static_cast<std::size_t>(sortedIndex)].Get();
  CameraManager* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
  // A camera may have gone since the list was fetched. When both are missing, the message names
  // the camera.
  if (!camera || !cameras) return CheatsMissing(camera ? "the camera manager" : "the debug camera", this);
  cameras->SetMainCamera(camera->node().name(), false);
  // Moved only once the switch has been requested, so a failed attempt leaves stepping where it
  // was.
  _currentSortedDebugCameraIndex = sortedIndex;
}

bool GameplayCheatsController::CanReachAchievements() {
  if (_achievementService) return true;
  CheatsMissing("the achievement service", this);
  return false;
}

void GameplayCheatsController::ResetAllAchievements() {
  if (CanReachAchievements()) _achievementService->ResetAllAchievements();
}

void GameplayCheatsController::ReportSecretAchievement() {
  if (CanReachAchievements()) _achievementService->ReportAchievement(secretTestAchievement);
}

void GameplayCheatsController::ResetSecretAchievement() {
  if (CanReachAchievements()) _achievementService->ResetAchievement(secretTestAchievement);
}

void GameplayCheatsController::EnterHierarchyWindow() {
  if (!_inputService) return CheatsMissing("the input service", this);
  const InputSource last = _inputService->LastInputType();
  // With any other last input nothing changes: the group stays entered and the pointer stays as it
  // was.
  if (last != InputSource::Gamepad && last != InputSource::Keyboard) return;
  SelectableGroup::ExitSelectedGroup();
  ToggleVirtualPointer(true);
  if (InputMiddleware* middleware = _inputService->InputMiddleware()) {
    // Must be read before the next line overwrites it; ExitHierarchyWindow puts this value back.
    _storedAllowMouseInput = middleware->IsMouseEnabled;
    middleware->EnableMouse(true);
  }
}

void GameplayCheatsController::ExitHierarchyWindow() {
  // An enter that returned early leaves the pointer off, and the matching exit then stops here;
  // going on would set the mouse from a value that enter never stored.
  if (!_virtualPointerActive) return;
  ToggleVirtualPointer(false);
  if (InputMiddleware* middleware = _inputService ? _inputService->InputMiddleware() : nullptr)
    middleware->EnableMouse(_storedAllowMouseInput);
}

void GameplayCheatsController::ToggleVirtualPointer(bool state) {
  if (RoadmoorPlayerActions* actions = PlayerActions()) {
    // Navigation and the cheat menu's own toggle go off as the pointer's actions come on, and the
    // reverse, so menu navigation and pointer steering are not active together.
    actions->EnableActions(!state, {actions->EnumerateNavigationActions()});
    actions->EnableActions(state, {actions->EnumerateCheatPointerActions()});
    actions->EnableActions(!state, {actions->cheatsToggleCheatMenu.get()});
  }
  if (_virtualPointerTransform) {
    // The pointer returns to its parent's origin on every switch, so it does not reappear where it
    // was last left.
    _virtualPointerTransform->node().SetLocalPosition({0, 0, 0});
    _virtualPointerTransform->node().SetActive(state);
  } else {
    CheatsMissing("the virtual pointer", this);
  }
  // Set even without a pointer object, because the actions may have been switched by then and
  // ExitHierarchyWindow needs the flag to switch them back.
  _virtualPointerActive = state;
}

void GameplayCheatsController::ClickVirtualPointer() {
  if (!_graphicRaycaster) return CheatsMissing("the graphic raycaster", this);
  if (!_virtualPointerTransform) return CheatsMissing("the virtual pointer", this);
  const engine::Vector3 at = _virtualPointerTransform->node().position();
  engine::PointerEventData eventData;
  // The pointer's world x and y serve directly as the event's position, with no camera conversion
  // in between.
  eventData.position = eventData.pressPosition = {at.x, at.y};
  _graphicRaycaster->Raycast(eventData, _raycastResults);
  // Only the first result counts; if its node has gone, the click ends here and nothing further
  // down the list is tried.
  engine::Node* hit = _raycastResults.empty() ? nullptr : _raycastResults.front().gameObject.Get();
  if (!hit) return;
  // The event system's route needs both the option and a current event system; otherwise the
  // nearest click handler on the hit node or its parents is called directly.
  if (_useEventSystemInGamepadMode && engine::EventSystem::current()) {
    engine::ExecuteClickHierarchy(*hit, eventData);
  } else if (engine::IPointerClickHandler* handler = engine::FindClickHandlerInParents(*hit)) {
    handler->OnPointerClick(eventData);
  }
}

void GameplayCheatsController::ScrollRuntimeHierarchy(float amount) {
  using Cindervale::UI::RectTransformUtility;
  const engine::Rect pointer = RectTransformUtility::RectTransformToWorldRect(_virtualPointerTransform.Get());
  const auto scroll = [&](ScrollRectNaviHelper* helper, const char* which) {
    if (!helper) return CheatsMissing(which, this);
    helper->ScrollRuntimeHierarchyPages(amount);
  };
  // The hierarchy panel is tested first, so a pointer that overlaps both panels scrolls the
  // hierarchy alone; over neither, nothing scrolls.
  if (_runtimeHierarchyPanel &&
      CheatsRectsOverlap(pointer, RectTransformUtility::RectTransformToWorldRect(_runtimeHierarchyPanel.Get()))) {
    scroll(_runtimeHierarchyScrollHelper.Get(), "the runtime hierarchy scroll helper");
  } else if (_runtimeInspectorPanel && CheatsRectsOverlap(pointer, RectTransformUtility::RectTransformToWorldRect(
                                                                       _runtimeInspectorPanel.Get()))) {
    scroll(_runtimeInspectorScrollHelper.Get(), "the runtime inspector scroll helper");
  }
}

// The strings are independent of the member names beside them: a member can be renamed while its
// string stays, but a changed string no longer matches what refers to it by name.
void GameplayCheatsController::Describe(engine::TypeBuilder<GameplayCheatsController>& t) {
  using C = GameplayCheatsController;
  t.Field("_cheatMenuOverlayScreen", &C::_cheatMenuOverlayScreen)
      .Field("_cheatMenuScreen", &C::_cheatMenuScreen)
      .Field("_runtimeHierarchyAndInspectorScreen", &C::_runtimeHierarchyAndInspectorScreen)
      .Field("_openCheatMenuScreenButton", &C::_openCheatMenuScreenButton)
      .Field("_openCheatMenuScreenButtonPauseMenu", &C::_openCheatMenuScreenButtonPauseMenu)
      .Field("_closeCheatMenuScreenButton", &C::_closeCheatMenuScreenButton)
      .Field("_openRuntimeHierarchyAndInspectorScreenButton", &C::_openRuntimeHierarchyAndInspectorScreenButton)
      .Field("_closeRuntimeHierarchyAndInspectorScreenButton", &C::_closeRuntimeHierarchyAndInspectorScreenButton)
      .Field("_fastForwardButton", &C::_fastForwardButton)
      .Field("_debugToggleStatsOverlayState", &C::_debugToggleStatsOverlayState)
      .Field("_runtimeHierarchyPanel", &C::_runtimeHierarchyPanel)
      .Field("_runtimeInspectorPanel", &C::_runtimeInspectorPanel)
      .Field("_runtimeHierarchyScrollHelper", &C::_runtimeHierarchyScrollHelper)
      .Field("_runtimeInspectorScrollHelper", &C::_runtimeInspectorScrollHelper)
      .Field("_canvas", &C::_canvas)
      .Field("_graphicRaycaster", &C::_graphicRaycaster)
      .Field("_virtualPointerTransform", &C::_virtualPointerTransform)
      .Field("_gameUIRoot", &C::_gameUIRoot)
      .Field("_virtualPointerSpeed", &C::_virtualPointerSpeed, 200.0f)
      .Field("_virtualPointerPageScrollSpeed", &C::_virtualPointerPageScrollSpeed, 1.0f)
      .Field("_useEventSystemInGamepadMode", &C::_useEventSystemInGamepadMode, true)
      .Field("_debugConsoleSetup", &C::_debugConsoleSetup)
      .Field("secretTestAchievement", &C::secretTestAchievement)
      .Field("_uiCanvases", &C::_uiCanvases)
      .Method("RestartRide", &C::RestartRide)
      .Method("ToggleRuntimeHierarchy", &C::ToggleRuntimeHierarchy)
      .Method("ToggleRuntimeInspector", &C::ToggleRuntimeInspector)
      .Method("ToggleGameUI", &C::ToggleGameUI)
      .Method("ToggleStatsOverlayStats", &C::ToggleStatsOverlayStats)
      .Method("ToggleStatsOverlayDevice", &C::ToggleStatsOverlayDevice)
      .Method("ToggleDebugConsole", &C::ToggleDebugConsole)
      .Method("CycleQualitySettings", &C::CycleQualitySettings)
      .Method("FetchDebugCameras", &C::FetchDebugCameras)
      .Method("SwitchToCameraIndex", &C::SwitchToCameraIndex)
      .Method("SwitchToNextCamera", &C::SwitchToNextCamera)
      .Method("SwitchToPrevCamera", &C::SwitchToPrevCamera)
      .Method("ResetAllAchievements", &C::ResetAllAchievements)
      .Method("ReportSecretAchievement", &C::ReportSecretAchievement)
      .Method("ResetSecretAchievement", &C::ResetSecretAchievement)
      .Method("EnterHierarchyWindow", &C::EnterHierarchyWindow)
      .Method("ExitHierarchyWindow", &C::ExitHierarchyWindow)
      .Method("ToggleVirtualPointer", &C::ToggleVirtualPointer)
      .Method("ScrollRuntimeHierarchy", &C::ScrollRuntimeHierarchy)
      .Method("StartFastForwardNarrativeGraph", &C::StartFastForwardNarrativeGraph)
      .Method("StartSkipNextNode", &C::StartSkipNextNode)
      .Method("CycleFontScaling", &C::CycleFontScaling)
      .Method("ToggleAudioProcessing", &C::ToggleAudioProcessing)
      .Method("KillAudio", &C::KillAudio);
}

}  // namespace Roadmoor
