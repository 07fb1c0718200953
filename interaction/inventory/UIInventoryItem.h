#pragma once
// UIInventoryItem: one slot of the inventory screen: its title, its picture (on a flat screen
// the item's sprite; in VR a small copy of the item's model, the first child of the image),
// an optional canvas group and the button that opens the item's look-at screen.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Roadmoor {

class InventoryItem;

class UIInventoryItem : public engine::Component {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::CanvasGroup> group;  // may be empty
  engine::Ref<engine::Button> button;

  // In VR the title is also centred on the slot.
  void SetTitle(std::string t);
  void SetImage(std::shared_ptr<engine::Sprite> sprite, const engine::Color& colour);
  // VR: the old copy removed; a copy of the item's model under the image, drawn in front of
  // the rig's black box, on the layer "UI" down to its inactive descendants, at the item's
  // local pose; the image made transparent. An item without model leaves no copy.
  void Set3DObject(const InventoryItem& item);
  void SetImageAlpha(float alpha);
  // With onlyHide and a canvas group the slot fades (and a hidden one loses its copy);
  // otherwise its node is switched. The button is interactable exactly when shown.
  void SetVisibility(bool isVisible, bool onlyHide);
  // Destroys the first child of the image, when it has one.
  void RemoveOldInventoryItem();
};

}  // namespace Roadmoor
