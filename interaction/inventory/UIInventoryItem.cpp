/*
 * Fills, hides and empties one inventory slot. The picture and the VR model share the image: the
 * model copy hangs below the image's node, and RemoveOldInventoryItem relies on it being the first
 * child.
 */
#include "interaction/inventory/UIInventoryItem.h"

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "interaction/inventory/InventoryItem.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

void UIInventoryItem::SetTitle(std::string t) {
  auto* text = title.Get();
  if (!text) return;
  text->SetText(std::move(t));
  if (!VR::OXR::enabled) return;
  if (auto* rect = text->node().GetComponent<engine::RectTransform>()) {
    rect->SetAnchorMin(engine::Vector2(0.5f));
    rect->SetAnchorMax(engine::Vector2(0.5f));
  }
  text->node().SetLocalPosition(engine::Vector3(0.0f));
}

void UIInventoryItem::SetImage(std::shared_ptr<engine::Sprite> sprite, const engine::Color& colour) {
  if (auto* picture = image.Get()) {
    picture->sprite = std::move(sprite);
    picture->color = colour;
  }
}

void UIInventoryItem::Set3DObject(const InventoryItem& item) {
  // Runs before the checks below, so an item without a model still clears the previous one.
  RemoveOldInventoryItem();
  auto* picture = image.Get();
  if (!picture || !item.lookAtModel) return;
  engine::Node* copy = engine::SceneManager::Instantiate(*item.lookAtModel, &picture->node());
  if (!copy) return;
  if (auto* rig = VR::OXR_Rig::staticRig.Get(); rig && rig->blackBackgroundBox)
    rig->blackBackgroundBox->AddObject(*copy);
  copy->SetLayerRecursively(engine::LayerMask::NameToLayer("UI"));
  copy->SetLocalPosition(item.position);
  copy->SetLocalEulerAngles(item.rotation);
  copy->SetLocalScale(item.scale);
  // Only the picture's alpha is cleared; switching its node off would also switch off the copy
  // below it.
  SetImageAlpha(0.0f);
}

void UIInventoryItem::SetImageAlpha(float alpha) {
  if (auto* picture = image.Get()) picture->color.a = alpha;
}

void UIInventoryItem::SetVisibility(bool isVisible, bool onlyHide) {
  auto* canvasGroup = group.Get();
  if (!onlyHide || !canvasGroup) {
    // An earlier call with onlyHide may have left the alpha at 0, which would keep the reactivated
    // slot invisible.
    if (isVisible && canvasGroup && canvasGroup->alpha < 1.0f) canvasGroup->alpha = 1.0f;
    node().SetActive(isVisible);
  } else {
    canvasGroup->alpha = isVisible ? 1.0f : 0.0f;
    if (!isVisible) RemoveOldInventoryItem();
  }
  // A slot hidden by alpha alone keeps its node active, so its button has to be disabled
  // separately.
  if (auto* b = button.Get()) b->SetInteractable(isVisible);
}

void UIInventoryItem::RemoveOldInventoryItem() {
  auto* picture = image.Get();
  if (picture && picture->node().childCount() > 0) engine::Object::Destroy(picture->node().GetChild(0));
}

}  // namespace Roadmoor
