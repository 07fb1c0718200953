#include "ui/mainmenu/MainScreenController.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "ui/mainmenu/MainMenuReferences.h"

namespace Roadmoor {
namespace {

using Click = engine::Delegate<void()>;

Tarnwick::Persistence::PlayerService* Player() {
  using Tarnwick::Services::ServiceLocator;
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  auto* player = locator ? locator->GetService<Tarnwick::Persistence::PlayerService>() : nullptr;
  if (!player) engine::Log::Error("[MainMenu] No PlayerService: the ride is not started");
  return player;
}

// Removed first, so a second Init leaves each button with one call.
void Wire(const engine::Ref<engine::Button>& button, const Click& click) {
  if (!button) return;
  button->onClick.RemoveListener(click);
  button->onClick.AddListener(click);
}

}  // namespace

void MainScreenController::Init() {
  Wire(continueButton, Click(this, &MainScreenController::OnContinueClicked));
  Wire(newGameButton, Click(this, &MainScreenController::OnNewGameClicked));
  Wire(replayButton, Click(this, &MainScreenController::OnReplayClicked));
  Wire(settingsButton, Click(this, &MainScreenController::OnSettingsClicked));
  Wire(creditsButton, Click(this, &MainScreenController::OnCreditsClicked));
  Wire(quitButton, Click(this, &MainScreenController::OnQuitClicked));
  if (auto* references = _mainMenuReferences.Get()) {
    const auto& rides = references->replayScreen.rideButtons;
    for (std::size_t i = 0; i < rides.size(); ++i) {
      const int rideNum = static_cast<int>(i) + 1;
      Wire(rides[i], Click::Keyed(rides[i].Get(), [self = engine::Ref<MainScreenController>(this), rideNum] {
             if (self) self->OnReplayRideClicked(rideNum);
           }));
    }
  }
  isInitialized = true;
}

void MainScreenController::OnContinueClicked() {
  if (auto* player = Player()) player->OnContinue();
}

void MainScreenController::OnNewGameClicked() {
  if (auto* player = Player()) player->OnNewGame();
}

void MainScreenController::OnReplayRideClicked(int rideNum) {
  if (auto* player = Player()) player->OnReplayRide(rideNum);
}

void MainScreenController::OnReplayClicked() {
  if (auto* references = _mainMenuReferences.Get()) PushScreen(references->replayScreen.screen.Get(), true);
}

void MainScreenController::OnSettingsClicked() {
  if (auto* references = _mainMenuReferences.Get()) PushScreen(references->settingsScreen.screen.Get(), true);
}

void MainScreenController::OnCreditsClicked() {
  if (auto* references = _mainMenuReferences.Get()) PushScreen(references->creditsScreen.screen.Get(), true);
}

void MainScreenController::OnQuitClicked() { engine::Application::Quit(); }

void MainScreenController::PushScreen(MainMenuScreen* screen, bool enterSelectableGroup) {
  auto* references = _mainMenuReferences.Get();
  if (!screen || !references) return;
  references->MainMenuHistory.PushFade(screen);
  if (enterSelectableGroup)
    if (auto* group = screen->SelectableGroup()) group->DefaultEnter(Roadmoor::EnterFlags::None, 0);
}

void MainScreenController::InitSelectableGroups() {
  auto* references = _mainMenuReferences.Get();
  if (!references) return;
  for (MainMenuScreen* screen : {references->mainScreen.screen.Get(), references->replayScreen.screen.Get()}) {
    Roadmoor::SelectableGroup* group = screen ? screen->SelectableGroup() : nullptr;
    if (group && group->DiscoveredSelectables().empty()) group->Rediscover(true, false);
  }
}

void MainScreenController::ReenterSelectableGroup() {
  auto* references = _mainMenuReferences.Get();
  MainMenuScreen* top = references ? references->MainMenuHistory.TopScreen() : nullptr;
  if (auto* group = top ? top->SelectableGroup() : nullptr) group->DefaultEnter(Roadmoor::EnterFlags::None, 0);
}

// The dialog that reports the warning is still to come; until it is, the warning stays
// pending for it rather than being cleared unseen.
void MainScreenController::AutoDetectResult() {}

}  // namespace Roadmoor
