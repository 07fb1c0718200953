#pragma once
// UIInteractableMarkerController: one interactable's marker. Flat, it sits in the interface
// root's marker container at the object's screen point; in VR it lives on the marker's
// world-space canvas, whose node is active exactly while the marker shows, and its button
// clicks the object. Selected, it shows the selected sprite and its name panel.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "ui/hud/UIInteractableTextController.h"

namespace Roadmoor::VR {
class OXR_InteractableCanvas;
}

namespace Roadmoor::UI {

class UIInteractableMarkerController : public engine::Component {
 public:
  // Set in the editor.
  std::shared_ptr<engine::Sprite> normalMarker, selectedMarker;
  engine::Ref<engine::Image> image;
  engine::Ref<UIInteractableTextController> textController;  // found in the children when not set
  engine::Ref<engine::Button> oxrButton;

  void Init(RegisteredInteractable& interactable);
  // Full alpha while selected when fullAlphaifSelected. Flat, position is the anchored
  // position in the marker container; in VR the world position.
  void DisplayMarker(float alpha, const engine::Vector3& position, bool fullAlphaifSelected);
  // Marker and name panel transparent at once.
  void Clear();
  void ShowPanel(bool displayTextPanel);
  // Nothing unless selected; the name panel fades out.
  void HidePanel(bool switchMarker);
  // The headset button's click.
  void Invoke();

  [[nodiscard]] bool selected() const { return selected_; }
  [[nodiscard]] RegisteredInteractable* interactable() const { return _interactable.Get(); }
  [[nodiscard]] float Alpha() const { return canvasGroup ? canvasGroup->alpha : 0.0f; }

 private:
  void SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
  }

  bool selected_ = false;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<RegisteredInteractable> _interactable;
  engine::Ref<VR::OXR_InteractableCanvas> xrTransform;
};

}  // namespace Roadmoor::UI
