/*
 * Matches items against the single pending request and completes it. All operations work on the
 * same few fields, and an empty requestedItemName marks that nothing is pending, so calling
 * RequestItem with an empty name leaves no request.
 */
#include "interaction/inventory/IntentoryItemRequestHandler.h"

#include <utility>

#include "interaction/inventory/InventoryItem.h"

namespace Roadmoor {

bool IntentoryItemRequestHandler::IsRequestedItem(const InventoryItem* item) const {
  if (!HasRequestPending() || !item || item->itemKey.empty()) return false;
  return requestedItemName == item->itemKey || requestedItemName == item->preferredKey();
}

void IntentoryItemRequestHandler::RequestItem(std::string itemName, std::string completionAction,
                                              Cindervale::LocaKey completionActionLocaKey, Callback callback,
                                              bool unskippable) {
  requestedItemName = std::move(itemName);
  requestCompletionAction = std::move(completionAction);
  requestCompletionActionLocaKey = std::move(completionActionLocaKey);
  requestCompletionCallback = std::move(callback);
  requestActionUnskippable = unskippable;
}

void IntentoryItemRequestHandler::RevokeRequest() {
  requestedItemName.clear();
  requestCompletionCallback = {};
  requestActionUnskippable = false;
}

void IntentoryItemRequestHandler::ProvideItem(const InventoryItem* item) {
  if (!IsRequestedItem(item)) return;
  // The callback is moved out and the request cleared before the call, because the callback may
  // place a new request that a later clear would wipe out.
  Callback callback = std::move(requestCompletionCallback);
  RevokeRequest();
  if (callback) callback();
}

}  // namespace Roadmoor
