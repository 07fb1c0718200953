/*
 * Carries out the look-at screen's separate duties, mostly from one LookAtModeConfig whose mode
 * decides between an interactable in the scene and an inventory item. The button part also writes
 * to that configuration: it records the interaction that was pressed, and the sound part later
 * passes this on to the interactable. Init of the buttons has to come before they are configured,
 * because it builds the list that the other button methods work on.
 */
#include "interaction/lookat/UILookAtScreenParts.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsDataFont.h"
#include "framework/settings/SettingsService.h"
#include "input/InputService.h"
#include "interaction/InteractionIconList.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/inventory/IntentoryItemRequestHandler.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "ui/MenuOverlayBase.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationService.h"
#include "vr/OXR.h"

namespace Roadmoor {

void UILookAt_Buttons::Init(Tarnwick::Services::LocalizationService* localization, MenuOverlayBase& owner) {
  localizationService = localization;
  menu = &owner;
  NarrativeSystemManager* hub = RideRoot::NarrativeHub();
  requestHandler = hub ? &hub->inventoryItemRequestHandler : nullptr;
  // Emptied first so that a repeated Init rebuilds the list instead of adding a second set.
  buttonList.clear();
  // Empty editor slots are dropped, so a position in buttonList counts the set buttons only and
  // can differ from the position in interactionButtons.
  for (const auto& button : interactionButtons)
    if (button)
      buttonList.push_back(std::make_unique<LookAtInteractionButton>(
          *button, LookAtInteractionButton::Callback{this, &UILookAt_Buttons::OnInteractionButton},
          localizationService));
}

void UILookAt_Buttons::ConfigureInteractionButtons(LookAtModeConfig& config) {
  // Only the address is kept, and a later press writes through it, so the configuration must
  // outlive its use by these buttons.
  currentConfig = &config;
  // Clearing comes before the early return and the skipped cases below, since these leave buttons
  // unconfigured that may still show the previous object's interaction.
  for (auto& button : buttonList) button->Clear();
  if (config.mode == LookAtMode::Interactable) {
    if (!config.interactable) return;
    const std::vector<Interaction*> enabled = config.interactable->FilterInteractions(true);
    // With Open, Inspect and Take enabled and three buttons, Open lands on the first, the second
    // stays cleared and Take lands on the third. Interactions beyond the last button are not
    // shown.
    for (std::size_t i = 0; i < enabled.size() && i < buttonList.size(); ++i)
      if (enabled[i]->name != "Inspect")
        buttonList[i]->ConfigureWith(enabled[i]->locaKey(), interactionIconList.get(), enabled[i]);
  } else if (requestHandler && !buttonList.empty() && requestHandler->IsItemRequested(config.inventoryItem.get())) {
    // The null interaction marks this button as the hand-over; OnInteractionButton tells the two
    // cases apart by it.
    buttonList[0]->ConfigureWith(requestHandler->requestCompletionActionLocaKey, interactionIconList.get(), nullptr);
  }
}

bool UILookAt_Buttons::IsAnyInteractionUnskippable() const {
  if (!currentConfig) return false;
  // An item's button carries no interaction to ask, so the request handler has to answer in this
  // mode.
  if (currentConfig->mode == LookAtMode::InventoryItem)
    return requestHandler && requestHandler->IsItemRequestedAndUnskippable(currentConfig->inventoryItem.get());
  return std::ranges::any_of(buttonList, [](const auto& b) { return b->interaction && b->interaction->unskipable; });
}

void UILookAt_Buttons::OnInteractionButton(LookAtInteractionButton& button) {
  if (button.interaction) {
    // Recorded before the interaction runs and the menus close, so that code reached from either
    // already finds it in the configuration.
    if (currentConfig) currentConfig->triggeredInteraction = button.interaction;
    button.interaction->OnInteraction();
  } else if (currentConfig && currentConfig->inventoryItem && requestHandler) {
    requestHandler->ProvideItem(currentConfig->inventoryItem.get());
  }
  if (menu && menu->UIManager()) menu->UIManager()->CloseAllMenus();
}

void UILookAt_Visibility::ShowHide(const LookAtModeConfig* config, bool show) {
  if (canvasGroup) {
    if (show) {
      canvasGroup->alpha = 1.0f;
      canvasGroup->blocksRaycasts = true;
    }
    canvasGroup->node().SetActive(show);
  }
  // Outside VR the canvas is all there is to switch, so a null configuration matters only past
  // this point.
  if (!VR::OXR::enabled) return;
  if (!config) {
    engine::Log::Warning("lookAtModeConfig is null, which it shouldn't be.");
    return;
  }
  if (show) {
    // A node that is already off is not remembered, so hiding the screen later does not switch on
    // something that was off before.
    if (config->interactable && config->interactable->node().activeSelf()) {
      hiddenInteractable_ = &config->interactable->node();
      hiddenInteractable_->SetActive(false);
    }
    return;
  }
  engine::Node* hidden = hiddenInteractable_.Get();
  // Forgotten at once, so a second hide in a row finds nothing to restore.
  hiddenInteractable_ = nullptr;
  if (!hidden) return;
  const auto* activateable = hidden->GetComponent<RegisteredActivateable>();
  if (!activateable || activateable->currentState) hidden->SetActive(true);
}

void UILookat_Cancel::ConfigureCancelButton(MenuOverlayBase& baseMenu, bool disableLookAtCancel) {
  const bool allow = !disableLookAtCancel;
  baseMenu.SetCancelEnabled(allow);
  if (!backButton) return;
  backButton->node().SetActive(allow);
  const engine::Delegate<void()> pop{&baseMenu, &MenuOverlayBase::PopMenu};
  // Taking the listener off first keeps repeated showings from stacking it, which would pop
  // several menus with one click. It also leaves none behind when cancelling is not allowed.
  backButton->onClick.RemoveListener(pop);
  if (allow) backButton->onClick.AddListener(pop);
}

void UILookAt_Title::SetItemText(const LookAtModeConfig& config) {
  if (!titleText) return;
  titleText->SetText(localizationService ? localizationService->TranslateWithFallback(config.itemLocaKey, config.itemName)
                                         : config.itemName);
}

void UILookAt_RotationHint::ConfigureRotationHint(const InputService* inputService) {
  using Tarnwick::Persistence::SettingsDataFont;
  using Tarnwick::Services::ServiceLocator;
  auto* settings =
      ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>() : nullptr;
  const int index = settings && settings->Settings() ? settings->Settings()->GetDeviceScreenSettings().fontScaleIdx
                                                     : SettingsDataFont::DEFAULT_FONT_SCALE_IDX;
  // The index is clamped before the lookup, so a stored value outside the table cannot read past
  // its ends. A scale of exactly 1.0 still shows the hint.
  const bool wanted =
      SettingsDataFont::FONT_SCALE_MAP[static_cast<std::size_t>(SettingsDataFont::ClampFontScaleIdx(index))] <= 1.0f;
  const bool navigation = inputService && inputService->PlatformRequiresNavigation();
  // Both nodes are set on every call, so a hint left on from an earlier showing goes off and at
  // most one remains.
  if (_rotationHintMouse) _rotationHintMouse->SetActive(wanted && !navigation);
  if (_rotationHintNavigation) _rotationHintNavigation->SetActive(wanted && navigation);
}

void UILookAt_Sound::PlaySound(const LookAtModeConfig* config, LookAtEvent lookAtEvent) const {
  if (!config) return;
  if (config->mode == LookAtMode::Interactable) {
    if (config->interactable) config->interactable->TriggerLookAtSound(lookAtEvent, config->triggeredInteraction);
  } else if (config->inventoryItem && _soundService) {
    SoundEventEmitterExtensions::PlayEvent(_soundService->UI(), config->inventoryItem->GetSoundEventForLookAt(lookAtEvent));
  }
}

}  // namespace Roadmoor
