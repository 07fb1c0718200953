#pragma once
// IntentoryItemRequestHandler: the one pending request of a ride for the player to hand over an
// item, owned by the narrative hub (its inventoryItemRequestHandler) and answered from the
// look-at screen. Not saved: a ride restored from a checkpoint has no request until its
// graph places one again. Main thread only.
#include <string>

#include "engine/core/Delegate.h"
#include "ui/localization/LocaKey.h"

namespace Roadmoor {

class InventoryItem;

class IntentoryItemRequestHandler {
 public:
  using Callback = engine::Delegate<void()>;

  std::string requestedItemName;  // empty: no request pending
  std::string requestCompletionAction;
  Cindervale::LocaKey requestCompletionActionLocaKey;
  bool requestActionUnskippable = false;
  // Compares equal to the delegate it was made from, so its placer can tell it is still its own.
  Callback requestCompletionCallback;

  [[nodiscard]] bool HasRequestPending() const { return !requestedItemName.empty(); }
  // A pending request names the item's itemKey or preferredKey (exact, case-sensitive); an
  // item without itemKey never matches.
  [[nodiscard]] bool IsRequestedItem(const InventoryItem* item) const;
  [[nodiscard]] bool IsItemRequested(const InventoryItem* item) const { return IsRequestedItem(item); }
  [[nodiscard]] bool IsItemRequestedAndUnskippable(const InventoryItem* item) const {
    return IsRequestedItem(item) && requestActionUnskippable;
  }

  // Replaces a pending request; its callback is dropped uncalled.
  void RequestItem(std::string itemName, std::string completionAction, Cindervale::LocaKey completionActionLocaKey,
                   Callback callback, bool unskippable);
  // Drop the pending request without calling back; the action text and its key stay.
  void RevokeRequest();
  void CleanUpRequest() { RevokeRequest(); }
  // For the requested item: clears the request, then calls its callback once (which may place
  // the next request). Nothing for any other item.
  void ProvideItem(const InventoryItem* item);
};

}  // namespace Roadmoor
