#pragma once
// UIInteractableTextController: the name panel under an interactable's marker: the object's
// name (upper-cased by the current culture, or a name put in its place) and what clicking it
// does. It fades in and out on the general hub while its node is active; a finished fade-out
// deactivates the node. The node is inactive from Init until the first fade-in.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarnwick::Services {
class LocalizationService;
}
namespace Roadmoor {
class RegisteredInteractable;
}

namespace Roadmoor::UI {

class UIInteractableTextController : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<engine::text::TextMesh> nameText;
  engine::Ref<engine::text::TextMesh> interactionText;
  float fadeSeconds = 0.0f;

  void Init(RegisteredInteractable& interactable);
  // An empty name shows the translated, upper-cased name of the object.
  void SetNameLabel(std::string_view overrideName);
  // Translates what a click does; fades the panel in when displayTextPanel.
  void Display(bool displayTextPanel);
  void FadeIn();
  void FadeOut();
  // Immediate: alpha 0 and nothing else (a fade-in under way goes on from 0). Otherwise a
  // visible panel fades out.
  void Clear(bool immediate);

  [[nodiscard]] float Alpha() const { return canvasGroup ? canvasGroup->alpha : 0.0f; }
  [[nodiscard]] bool IsFadingIn() const { return fadeIn; }
  [[nodiscard]] bool IsFadingOut() const { return fadeOut; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fade();
  void SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
  }

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<RegisteredInteractable> myInteractable;
  bool fadeIn = false, fadeOut = false;
  Tarnwick::Services::LocalizationService* localizationService = nullptr;  // a service lives as long as the process
  bool subscribed_ = false;
};

}  // namespace Roadmoor::UI
