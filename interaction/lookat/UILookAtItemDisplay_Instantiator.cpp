/*
 * Gathers the models of two sources, interactables and inventory items, into one list and returns
 * a copy of it. Both passes end in InstantiateLookAtModelAndAddToList, which checks each name
 * against what is already listed, so the order of the passes settles a name they share.
 */
#include "interaction/lookat/UILookAtItemDisplay_Instantiator.h"

#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/inventory/InventoryItemCollection.h"

namespace Roadmoor {

void UILookAtItemDisplay_Instantiator::InstantiateAllInteractableLookAtModels() {
  for (const auto& interactable : GameManager::GetEnumerableAssets<RegisteredInteractable>())
    if (interactable) InstantiateLookAtModelAndAddToList(interactable->node().name(), interactable->LookAtModel());
}

void UILookAtItemDisplay_Instantiator::InstantiateAllInventoryItemLookAtModels(
    const InventoryItemCollection* availableInventoryItems) {
  if (!availableInventoryItems) return;
  for (const auto& item : availableInventoryItems->items)
    if (item && item->hasLookAtModelTemplate()) InstantiateLookAtModelAndAddToList(item->preferredKey(), item->lookAtModel);
}

LookAtModelObjectList UILookAtItemDisplay_Instantiator::InstantiateAllDisplayableObjects(
    const InventoryItemCollection* availableInventoryItems) {
  InstantiateAllInteractableLookAtModels();
  InstantiateAllInventoryItemLookAtModels(availableInventoryItems);
  return lookAtModelObjectList;
}

void UILookAtItemDisplay_Instantiator::InstantiateLookAtModelAndAddToList(
    const std::string& objectName, const std::shared_ptr<engine::NodeTemplate>& lookAtModel) {
  // Checked before copying, so a duplicate makes no node. If an interactable and an item are both
  // called "Lamp", only the interactable's template is copied, and the item's screen shows that
  // model too.
  if (!lookAtModel || lookAtModelObjectList.HasObjectWithGivenName(objectName)) return;
  // A failed copy is not listed, so the name stays free for a later subject.
  if (engine::Node* model = lookAtModelInstantiator.InstantiateLookAtModel(*lookAtModel))
    lookAtModelObjectList.Add(objectName, model);
}

}  // namespace Roadmoor
