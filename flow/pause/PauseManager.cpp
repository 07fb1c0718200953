/*
 * Gathers the parts of the game that can pause into three lists and walks those lists when a pause
 * begins or ends. Init fills them from the services and ride root parts that exist at that moment,
 * so it has to run after those are made. EnterPause and Resume share currentPauseMode_, which they
 * change only once the participants have been called. Focus changes arrive through
 * OnApplicationFocus, which pauses directly or has the user interface open its menu.
 */
#include "flow/pause/PauseManager.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "presentation/audio/SoundService.h"
#include "presentation/video/VideoService.h"
#include "vr/OXR.h"

namespace Roadmoor {

void PauseManager::Init() {
  // A missing service, root or controller only leaves its participants out; Init does not try
  // again later, so one made afterwards has to be registered separately.
  auto* locator = Tarnwick::Services::ServiceLocator::IsInstantiated()
                      ? Tarnwick::Services::ServiceLocator::Instance()
                      : nullptr;
  auto* soundService = locator ? locator->GetService<SoundService>() : nullptr;
  auto* videoService = locator ? locator->GetService<VideoService>() : nullptr;
  GameManager* root = GameManager::IsInstantiated() ? GameManager::Instance() : nullptr;

  if (NarrativeSystemUpdater::IsInstantiated())
    RegisterPausable(NarrativeSystemUpdater::Instance(), PauseMode::All);
  if (videoService && videoService->fullscreenVideoController)
    RegisterPausable(videoService->fullscreenVideoController.Get(), PauseMode::All);
  RegisterPausable(&pausableInteractions, PauseMode::All);
  // A pause in mode All reaches neither sound pauser, since each is registered here only under its
  // own mode.
  if (soundService) RegisterPausable(&soundService->softPauser, PauseMode::SoftPause);
  if (soundService) RegisterPausable(&soundService->hardPauser, PauseMode::HardPause);
  RegisterPausable(&pausableTime, PauseMode::HardPause);
  if (root && root->CarManager()) RegisterPausable(root->CarManager(), PauseMode::HardPause);
  if (VR::OXR::enabled && root) {
    if (root->subtitlesVR) RegisterPausable(root->subtitlesVR.Get(), PauseMode::All);
    if (UIManager* ui = root->UIManager(); ui && ui->playerChoicesController)
      RegisterPausable(ui->playerChoicesController.Get(), PauseMode::All);
  }
}

void PauseManager::Deinit() {
  // Must come before the lists are cleared: with them empty no OnResume would go out, and after a
  // hard pause the time scale would stay at 0.
  Resume();
  for (auto& list : pausableLists) list.clear();
}

PauseManager::PausableList* PauseManager::ListOf(PauseMode mode) {
  return const_cast<PausableList*>(std::as_const(*this).ListOf(mode));
}

const PauseManager::PausableList* PauseManager::ListOf(PauseMode mode) const {
  // The slots are not the enum values: All is 3 yet uses slot 0, while HardPause (1) and SoftPause
  // (2) match, so a mode cannot be cast to an index.
  switch (mode) {
    case PauseMode::All:
      return &pausableLists[0];
    case PauseMode::HardPause:
      return &pausableLists[1];
    case PauseMode::SoftPause:
      return &pausableLists[2];
    case PauseMode::None:
      break;
  }
  return nullptr;
}

void PauseManager::RegisterPausable(IPausable* pausable, PauseMode mode) {
  PausableList* list = ListOf(mode);
  if (!pausable || !list || IsRegistered(pausable, mode)) return;
  // Joining during a pause does not call OnPause; a newcomer to a list in use gets just the
  // OnResume when that pause ends.
  list->emplace_back(pausable);
}

void PauseManager::UnregisterPausable(IPausable* pausable, PauseMode mode) {
  if (PausableList* list = ListOf(mode))
    std::erase_if(*list, [pausable](const auto& entry) { return entry.Refers(pausable); });
}

bool PauseManager::IsRegistered(const IPausable* pausable, PauseMode mode) const {
  const PausableList* list = ListOf(mode);
  return list && std::any_of(list->begin(), list->end(),
                             [pausable](const auto& entry) { return entry.Refers(pausable); });
}

// A copy: a participant may make others register or leave (a scene object destroyed by a pause).
void PauseManager::Call(const PausableList& list, bool pause) {
  const PausableList snapshot = list;
  for (const auto& entry : snapshot) {
    // An entry unregistered during the walk is still called, because the snapshot keeps it.
    IPausable* pausable = entry.Get();
    if (!pausable) continue;
    if (pause) {
      pausable->OnPause();
    } else {
      pausable->OnResume();
    }
  }
}

bool PauseManager::EnterPause(PauseMode mode) {
  if (mode == PauseMode::None) return ExitPause();
  if (IsPaused()) return false;
  Call(*ListOf(PauseMode::All), true);
  Call(*ListOf(mode), true);
  // Set last, so IsPaused() is still false while the participants' OnPause runs.
  currentPauseMode_ = mode;
  return true;
}

bool PauseManager::ExitPause() {
  if (!IsPaused()) return false;
  Resume();
  return true;
}

void PauseManager::Resume() {
  if (!IsPaused()) return;
  Call(*ListOf(PauseMode::All), false);
  // Needs the mode before it is reset, to reach the same list that EnterPause used.
  Call(*ListOf(currentPauseMode_), false);
  currentPauseMode_ = PauseMode::None;
}

void PauseManager::OnApplicationFocus(bool hasFocus) {
  switch (_autoPauseMode) {
    case AutoPauseMode::FreezeGame:
      if (!hasFocus && !IsPaused()) EnterPause(PauseMode::HardPause);
      if (hasFocus && IsPaused()) ExitPause();
      break;
    case AutoPauseMode::OpenPauseMenu: {
      // Regaining focus does not end the pause here, unlike in FreezeGame.
      if (hasFocus) break;
      using Tarnwick::Services::SceneManagementService;
      using Tarnwick::Services::ServiceLocator;
      auto* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
      auto* sceneService = locator ? locator->GetService<SceneManagementService>() : nullptr;
      if (!sceneService || !sceneService->isIdle() || !GameManager::IsInstantiated()) break;
      if (UIManager* ui = GameManager::Instance()->UIManager()) ui->OpenPauseMenuFromFocusLoss();
      break;
    }
    case AutoPauseMode::None:
      break;
  }
}

void PauseManager::Describe(engine::TypeBuilder<PauseManager>& t) {
  t.Field("_autoPauseMode", &PauseManager::_autoPauseMode, AutoPauseMode::OpenPauseMenu)
      .Field("_autoPauseInEditor", &PauseManager::_autoPauseInEditor, false);
}

}  // namespace Roadmoor
