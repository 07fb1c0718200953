#pragma once
// LookAtMode: what the look-at screen inspects: a registered interactable or an item.
namespace Roadmoor {

enum class LookAtMode { Interactable = 0, InventoryItem = 1 };

}  // namespace Roadmoor
