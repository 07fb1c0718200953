#pragma once
// InventoryUIController: the inventory screen, an overlay menu of the ride's interface. It
// shows the keys of the current progress record's inventoryContent, itemsPerPage a page,
// with page dots and arrows; a slot's button opens the item's look-at screen.
//   Init      by UIManager::Init: the localisation and sound services, items by both keys
//   OnEnable  each time the node is enabled: 3 a page, the content read again and drawn
//   OnPush / OnPop   the enter and exit sounds on the sound service's interface emitter
// The save-game service is looked up when first needed; without it or a current record
// nothing is drawn and the screen still opens. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "interaction/inventory/InventoryItem.h"
#include "interaction/inventory/InventoryItemCollection.h"
#include "interaction/inventory/UIInventoryItem.h"
#include "interaction/inventory/UIInventoryPageDot.h"
#include "ui/MenuOverlayBase.h"

namespace Tarnwick::Persistence {
class PlayerService;
}
namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class SoundService;

class InventoryUIController : public MenuOverlayBase {
 public:
  using Content = std::shared_ptr<std::vector<std::string>>;

  // Set in the editor.
  int itemsPerPage = 8;
  int currentPage = 0;
  // Slots without an item are made transparent instead of switched off.
  bool onlyHideUnusedSlots = false;
  std::shared_ptr<InventoryItemCollection> availableItems;
  std::vector<engine::Ref<UIInventoryItem>> itemSlots;
  std::vector<engine::Ref<UIInventoryPageDot>> pageDots;
  engine::Ref<engine::Node> knobLeft;   // may be empty
  engine::Ref<engine::Node> knobRight;  // may be empty
  std::string _enterSoundEvent;
  std::string _exitSoundEvent;

  // The content shown: the progress record's own list (sharing the record), or null.
  Content currentContent;
  // Every item under its itemKey and its non-empty saveGameKey; a later item wins a key.
  std::map<std::string, std::shared_ptr<InventoryItem>, std::less<>> items;
  int currentNumPages = 0;

  void Init() override;
  void OnPush() override;
  void OnPop() override;

  // Reads the content, draws it and asks the interface root to push this menu (deferred).
  void OpenInventory();
  void CloseInventory();
  // Turn the page (clamped when drawn) and select on the new page at once.
  void NextPage();
  void PrevPage();

  [[nodiscard]] Content GetPlayerInventory();
  void UpdateInventory();
  // Null keys leave the screen as it is.
  void SetupInventoryContent(const Content& keys);
  // Shows the items' itemKeys.
  void SetupInventoryContent(const std::vector<std::shared_ptr<InventoryItem>>& inventoryItems);
  [[nodiscard]] int CalcNumPages(std::size_t numItems) const;
  void SetNumItemSlots(int numItemSlots);
  void SetupNumPages(int numPages);
  void SetupCurrentPage(int curPage);
  void ConfigureAllItemSlots(const std::vector<std::string>& keys);
  void ConfigureItemSlot(UIInventoryItem& itemSlot, const std::string& itemName);

 protected:
  void OnEnable() override;

 private:
  void TurnPage(int step);

  Tarnwick::Persistence::PlayerService* _playerService = nullptr;
  Tarnwick::Services::LocalizationService* _localizationService = nullptr;
  Roadmoor::SoundService* _soundService = nullptr;
};

}  // namespace Roadmoor
