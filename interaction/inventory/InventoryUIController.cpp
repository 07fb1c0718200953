/*
 * Draws the player's item keys page by page into a fixed set of slots. Opening, enabling and page
 * turning all end in UpdateInventory, which passes currentContent to SetupInventoryContent; there
 * the page count is derived, currentPage clamped, and the dots, arrows and slots set from both.
 * Init has to fill the items map before a draw, since a slot finds its item's picture, model and
 * click target there.
 */
#include "interaction/inventory/InventoryUIController.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CurvedUISettings.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/FindService.h"
#include "input/InputService.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationService.h"
#include "vr/OXR.h"

namespace Roadmoor {

namespace {

using Tarnwick::Services::FindService;

void SetNodeActive(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

void InventoryUIController::Init() {
  _localizationService = FindService<Tarnwick::Services::LocalizationService>();
  _soundService = FindService<Roadmoor::SoundService>();
  // Emptied first so that a repeated Init keeps no items that have left the collection.
  items.clear();
  if (!availableItems) return;
  for (const auto& item : availableItems->items) {
    if (!item) continue;
    items[item->itemKey] = item;
    if (!item->saveGameKey.empty()) items[item->saveGameKey] = item;
  }
}

void InventoryUIController::OnEnable() {
  // Replaces the value set in the editor before anything is drawn, because the page count and each
  // slot's index into the content are both computed from it.
  itemsPerPage = 3;
  SetNumItemSlots(3);
  currentContent = GetPlayerInventory();
  UpdateInventory();
}

InventoryUIController::Content InventoryUIController::GetPlayerInventory() {
  if (!_playerService) _playerService = FindService<Tarnwick::Persistence::PlayerService>();
  if (!_playerService || !_playerService->CurrentPlayerData) return nullptr;
  const auto& record = _playerService->CurrentPlayerData;
  // This pointer addresses the list but shares ownership of the whole record, so the record stays
  // alive as long as currentContent is held.
  return {record, &record->inventoryContent};
}

void InventoryUIController::OpenInventory() {
  currentContent = GetPlayerInventory();
  UpdateInventory();
  if (auto* ui = UIManager()) ui->PushMenu(this, false);
}

void InventoryUIController::CloseInventory() {
  if (auto* ui = UIManager()) ui->PopMenu();
}

void InventoryUIController::NextPage() { TurnPage(1); }
void InventoryUIController::PrevPage() { TurnPage(-1); }

void InventoryUIController::TurnPage(int step) {
  // The step may leave the valid range; drawing non-null content brings it back, so -1 from the
  // first page becomes 0 again.
  currentPage += step;
  UpdateInventory();
  auto* input = InputService();
  // The group is entered only after the redraw, when the new page's slots are already set up.
  if (input && _selectableGroup) input->EnterSelectableGroup(_selectableGroup.Get(), EnterFlags::ForceSelect, 0);
}

void InventoryUIController::UpdateInventory() {
  SetupInventoryContent(currentContent);
  // Slots made just now are curved like the rest of the canvas.
  auto* parent = node().parent();
  if (auto* curved = parent ? parent->GetComponentInParent<engine::CurvedUISettings>() : nullptr) {
    curved->AddEffectToChildren();
    curved->SetAllChildrenDirty();
  }
}

void InventoryUIController::SetupInventoryContent(const Content& keys) {
  currentContent = keys;
  if (!keys) return;
  currentNumPages = CalcNumPages(keys->size());
  // The content may have shrunk since the last draw, so the page is limited here: 7 keys at 3 a
  // page make 3 pages, and a currentPage of 3 becomes 2. Zero pages are handled apart because
  // std::clamp needs an upper bound that is not below the lower one.
  currentPage = currentNumPages > 0 ? std::clamp(currentPage, 0, currentNumPages - 1) : 0;
  SetupNumPages(currentNumPages);
  SetupCurrentPage(currentPage);
  // A copy: a click on a slot may change the content while the slots are drawn.
  ConfigureAllItemSlots(std::vector<std::string>(*keys));
}

void InventoryUIController::SetupInventoryContent(const std::vector<std::shared_ptr<InventoryItem>>& inventoryItems) {
  auto keys = std::make_shared<std::vector<std::string>>();
  for (const auto& item : inventoryItems)
    if (item) keys->push_back(item->itemKey);
  // The temporary list becomes currentContent, so page turns keep showing it until the player's
  // inventory is read again.
  SetupInventoryContent(keys);
}

int InventoryUIController::CalcNumPages(std::size_t numItems) const {
  // Guards the division below. A partly filled page counts as a whole one: 7 items at 3 a page
  // give 2.33, rounded up to 3, while 0 items give 0 pages.
  if (itemsPerPage <= 0) return 0;
  return static_cast<int>(std::ceil(static_cast<float>(numItems) / static_cast<float>(itemsPerPage)));
}

void InventoryUIController::SetNumItemSlots(int numItemSlots) {
  for (std::size_t i = 0; i < itemSlots.size(); ++i)
    if (auto* slot = itemSlots[i].Get()) slot->node().SetActive(static_cast<int>(i) < numItemSlots);
}

void InventoryUIController::SetupNumPages(int numPages) {
  for (std::size_t i = 0; i < pageDots.size(); ++i)
    if (auto* dot = pageDots[i].Get()) dot->node().SetActive(static_cast<int>(i) < numPages);
}

void InventoryUIController::SetupCurrentPage(int curPage) {
  if (pageDots.empty()) return;
  // A single page needs no navigation: the dots go to their normal colour and both arrows off.
  if (currentNumPages == 1) {
    for (const auto& dot : pageDots)
      if (dot) dot->SetActive(false);
    SetNodeActive(knobLeft, false);
    SetNodeActive(knobRight, false);
    return;
  }
  for (std::size_t i = 0; i < pageDots.size(); ++i)
    if (auto* dot = pageDots[i].Get()) dot->SetActive(static_cast<int>(i) == curPage);
  // Each arrow shows only when there is a page on its side: of 3 pages, page 0 has the right one,
  // page 1 both and page 2 the left one. With 0 pages both conditions fail.
  SetNodeActive(knobLeft, currentPage > 0);
  SetNodeActive(knobRight, currentPage < currentNumPages - 1);
}

void InventoryUIController::ConfigureAllItemSlots(const std::vector<std::string>& keys) {
  // A negative itemsPerPage is raised to 0 before the cast, which would otherwise turn it into a
  // huge unsigned count.
  const std::size_t slots = std::min(itemSlots.size(), static_cast<std::size_t>(std::max(itemsPerPage, 0)));
  for (std::size_t i = 0; i < slots; ++i) {
    auto* slot = itemSlots[i].Get();
    if (!slot) continue;
    // Slot 1 on page 2 with 3 items a page shows key 1 + 3 * 2 = 7; an index past the end leaves
    // the slot unused.
    const std::size_t index = i + static_cast<std::size_t>(itemsPerPage) * static_cast<std::size_t>(currentPage);
    if (index >= keys.size()) {
      slot->SetVisibility(false, onlyHideUnusedSlots);
    } else {
      ConfigureItemSlot(*slot, keys[index]);
    }
  }
}

void InventoryUIController::ConfigureItemSlot(UIInventoryItem& itemSlot, const std::string& itemName) {
  itemSlot.SetVisibility(true, onlyHideUnusedSlots);
  // Slots are reused across pages and redraws, so the previous item's listener must go first, or
  // one click would open several items. An unknown key ends up with no listener.
  if (itemSlot.button) itemSlot.button->onClick.RemoveAllListeners();

  std::string title;
  const auto found = items.find(itemName);
  const std::shared_ptr<InventoryItem> item = found != items.end() ? found->second : nullptr;
  if (item) {
    title = item->itemKey;
    if (VR::OXR::enabled) {
      itemSlot.Set3DObject(*item);
    } else {
      itemSlot.SetImage(item->sprite, item->spriteColor);
    }
    if (itemSlot.button) {
      // The listener may outlive this draw, so it checks its reference to the screen before use
      // and shares ownership of the item, which stays valid even if the map is refilled.
      itemSlot.button->onClick.AddListener(engine::Delegate<void()>([self = engine::Ref<InventoryUIController>(this), item] {
        if (auto* ui = self ? self->UIManager() : nullptr) ui->DisplayLookAt(item);
      }));
    }
  } else {
    // No picture of the item drawn here before may stay under another title.
    itemSlot.SetImage(nullptr, itemSlot.image ? itemSlot.image->color : engine::Color{1, 1, 1, 1});
    if (VR::OXR::enabled) itemSlot.RemoveOldInventoryItem();
  }

  if (_localizationService) {
    // A known item is translated by its itemKey even when the content lists its saveGameKey; an
    // unknown one by the listed name. Without a translation the title stays the itemKey, or empty
    // for an unknown item.
    const std::string term = _localizationService->interactableKeyPrefix + (title.empty() ? itemName : title);
    if (_localizationService->HasTranslate(term)) title = _localizationService->Translate(term);
  }
  itemSlot.SetTitle(std::move(title));
}

void InventoryUIController::OnPush() {
  MenuOverlayBase::OnPush();
  if (_soundService) SoundEventEmitterExtensions::PlayEvent(_soundService->UI(), _enterSoundEvent);
}

void InventoryUIController::OnPop() {
  MenuOverlayBase::OnPop();
  if (_soundService) SoundEventEmitterExtensions::PlayEvent(_soundService->UI(), _exitSoundEvent);
}

}  // namespace Roadmoor
