#include "ui/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/inventory/InventoryUIController.h"
#include "narrative/nodes/PlayerChoiceKey.h"
#include "puzzles/PuzzlePlaceholderUI.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::UI {

namespace {
// Seconds the VR black box takes to close around a menu being pushed.
constexpr float MENU_BACKGROUND_FADE = 0.5f;
}  // namespace

void UIManager::Init() {
  if (auto* markers = interactableController.Get()) markers->Init();
  if (auto* inventory = inventoryController.Get()) inventory->Init(*this);
  if (auto* puzzle = puzzlePlaceholderUI.Get()) puzzle->Init(*this);
}

void UIManager::DisplayLookAt(RegisteredInteractable& interactable) { displayedLookAt_ = &interactable; }

void UIManager::DisplayLookAt(const std::shared_ptr<InventoryItem>& inventoryItem) {
  displayedLookAtItem_ = inventoryItem;
}

void UIManager::OpenInventory() {
  ++inventoryOpenings_;
  if (auto* inventory = inventoryController.Get()) inventory->OpenInventory();
}

Roadmoor::InputService* UIManager::InputService() const {
  using Tarnwick::Services::ServiceLocator;
  return ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<Roadmoor::InputService>()
                                          : nullptr;
}

MenuOverlayBase* UIManager::TopMenu() const {
  return menuStack_.empty() ? nullptr : menuStack_.back().Get();
}

void UIManager::PushMenu(MenuOverlayBase* menuScreen, bool pushImmediately) {
  if (!menuScreen) return;
  if (pendingPush_) {
    engine::Log::Error("[UIManager] Can't push more than one menu per frame!");
    return;
  }
  if (VR::OXR::enabled && VR::OXR_Rig::staticRig && VR::OXR_Rig::staticRig->blackBackgroundBox)
    VR::OXR_Rig::staticRig->blackBackgroundBox->Show(MENU_BACKGROUND_FADE);
  if (pushImmediately) {
    LandPush(*menuScreen);
  } else {
    pendingPush_ = menuScreen;
  }
}

void UIManager::PopMenu(bool popImmediately) {
  if (popImmediately) {
    LandPop();
  } else {
    pendingPop_ = true;
  }
}

void UIManager::LateUpdate() {
  if (pendingPop_) {
    pendingPop_ = false;
    LandPop();
  }
  if (auto* menu = pendingPush_.Get()) {
    pendingPush_ = nullptr;
    LandPush(*menu);
  }
  if (auto* top = TopMenu()) top->OnUpdate();
}

void UIManager::LandPush(MenuOverlayBase& menu) {
  menu.Show();
  menuStack_.emplace_back(&menu);
  menu.OnPush();
  if (auto* input = InputService(); input && menu.selectableGroup)
    input->EnterSelectableGroup(menu.selectableGroup.Get(), EnterFlags::None, 0);
}

void UIManager::LandPop() {
  // Menus destroyed while stacked leave no hole at the top.
  while (!menuStack_.empty() && !menuStack_.back()) menuStack_.pop_back();
  if (menuStack_.empty()) return;
  MenuOverlayBase& menu = *menuStack_.back();
  menuStack_.pop_back();
  menu.Hide();
  menu.OnPop();
  if (auto* input = InputService(); input && TopMenu() && TopMenu()->selectableGroup)
    input->EnterSelectableGroup(TopMenu()->selectableGroup.Get(), EnterFlags::None, 0);
}

void UIManager::DisplayPlayerChoices(const PlayerChoiceKey& key, ChoiceCallback choiceCallback) {
  shownChoices_.clear();
  for (int position = 0; position < PlayerChoiceKey::maxAnswerCount; ++position)
    if (const PlayerChoice* choice = key.GetChoice(position); PlayerChoice::IsChoiceValid(choice) && !choice->isHidden)
      shownChoices_.push_back({position, choice->translation});
  choiceCallback_ = choiceCallback;
}

void UIManager::ClearPlayerChoices() {
  choiceCallback_ = {};
  shownChoices_.clear();
}

void UIManager::ForcePlayerChoice(int index) {
  const ChoiceCallback callback = choiceCallback_;
  if (!callback) return;
  ClearPlayerChoices();
  callback(index);
}

void UIManager::DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey) {
  hintVisible_ = true;
  hintKeys_ = {std::string(primaryKey), std::string(secondaryKey)};
  hintDuration_.reset();
}

void UIManager::DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey, float displayDuration) {
  DisplayHintText(primaryKey, secondaryKey);
  hintDuration_ = displayDuration;
}

void UIManager::FadeOutScene(float fadeDuration, const engine::Color& fadeColor) {
  if (VR::OXR::enabled) {
    if (VR::OXRScreenFader::instance) VR::OXRScreenFader::instance->FadeToColor(fadeDuration, fadeColor);
    return;
  }
  fadeColor_ = fadeColor;
  StopRoutine(fade_);
  if (fadeDuration <= 0.0f || !node().activeInHierarchy()) {
    fadeAlpha_ = 1.0f;
    return;
  }
  fade_ = StartRoutine(Fade(fadeDuration));
}

engine::Routine UIManager::Fade(float fadeDuration) {
  const float from = fadeAlpha_;
  for (float t = 0.0f; t < fadeDuration; t += engine::Time::unscaledDeltaTime()) {
    fadeAlpha_ = from + (1.0f - from) * (t / fadeDuration);
    co_await engine::NextFrame();
  }
  fadeAlpha_ = 1.0f;
}

void UIManager::DisplayScreenText(std::string_view key, float displayDuration) {
  if (displayDuration <= 0) return;
  screenTextKey_.assign(key);
  screenTextDuration_ = displayDuration;
  ++screenTextCount_;
}

}  // namespace Roadmoor::UI
