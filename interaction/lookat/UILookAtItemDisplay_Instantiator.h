#pragma once
// UILookAtItemDisplay_Instantiator: makes every look-at model of the ride once: the
// registered interactables' first, in registration order, under their node names, then the
// items', under their preferred keys. The first model made for a name wins.
#include <memory>
#include <string>

#include "engine/data/NodeTemplate.h"
#include "interaction/lookat/LookAtModelInstantiator.h"
#include "interaction/lookat/LookAtModelObjectList.h"

namespace Roadmoor {

class InventoryItemCollection;

class UILookAtItemDisplay_Instantiator {
 public:
  explicit UILookAtItemDisplay_Instantiator(LookAtModelInstantiator instantiator)
      : lookAtModelInstantiator(std::move(instantiator)) {}

  LookAtModelObjectList lookAtModelObjectList;
  LookAtModelInstantiator lookAtModelInstantiator;

  void InstantiateAllInteractableLookAtModels();
  void InstantiateAllInventoryItemLookAtModels(const InventoryItemCollection* availableInventoryItems);
  LookAtModelObjectList InstantiateAllDisplayableObjects(const InventoryItemCollection* availableInventoryItems);
  // Nothing for a missing template or a name that has a model.
  void InstantiateLookAtModelAndAddToList(const std::string& objectName,
                                          const std::shared_ptr<engine::NodeTemplate>& lookAtModel);
};

}  // namespace Roadmoor
