#pragma once
// The look-at screen's parts, each a record set in the editor with what it needs: the
// interaction buttons, the screen's visibility, the back button, the title, the rotation
// hint and the enter and exit sounds. UILookAtController drives them.
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "interaction/LookAtEvent.h"
#include "interaction/lookat/LookAtInteractionButton.h"
#include "interaction/lookat/LookAtModeConfig.h"

namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class InputService;
class IntentoryItemRequestHandler;
class InteractionIconList;
class SoundService;
class MenuOverlayBase;

// One button per enabled interaction at the interaction's own index ("Inspect" keeps its
// index and gets none), or for an item the hand-over on the first button while requested.
class UILookAt_Buttons {
 public:
  // Copies (as the editor's field reader makes) take the editor's fields only.
  UILookAt_Buttons() = default;
  UILookAt_Buttons(const UILookAt_Buttons& other)
      : interactionButtons(other.interactionButtons), interactionIconList(other.interactionIconList) {}
  UILookAt_Buttons& operator=(const UILookAt_Buttons& other) {
    interactionButtons = other.interactionButtons;
    interactionIconList = other.interactionIconList;
    return *this;
  }

  // Set in the editor.
  std::vector<engine::Ref<engine::Button>> interactionButtons;  // in screen order
  std::shared_ptr<InteractionIconList> interactionIconList;

  // Run time.
  LookAtModeConfig* currentConfig = nullptr;  // the controller's current configuration
  std::vector<std::unique_ptr<LookAtInteractionButton>> buttonList;
  Tarnwick::Services::LocalizationService* localizationService = nullptr;
  IntentoryItemRequestHandler* requestHandler = nullptr;  // the ride's; null without a hub
  MenuOverlayBase* menu = nullptr;                    // closes all menus after a press

  void Init(Tarnwick::Services::LocalizationService* localization, MenuOverlayBase& owner);
  void ConfigureInteractionButtons(LookAtModeConfig& config);
  [[nodiscard]] bool IsAnyInteractionUnskippable() const;
  // Runs the button's interaction, or hands the item over; then closes every menu.
  void OnInteractionButton(LookAtInteractionButton& button);
};

class UILookAt_Visibility {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;

  // Shown: opaque, blocking rays, on; hidden: off. In VR the inspected object's own node is
  // off while its copy shows; it comes back only when this switched it off and, for an
  // activateable, only while that reads active (a picked-up object stays gone).
  void ShowHide(const LookAtModeConfig* config, bool show);

 private:
  engine::Ref<engine::Node> hiddenInteractable_;
};

class UILookat_Cancel {
 public:
  engine::Ref<engine::Button> backButton;

  void ConfigureCancelButton(MenuOverlayBase& baseMenu, bool disableLookAtCancel);
};

class UILookAt_Title {
 public:
  engine::Ref<engine::Text> titleText;
  Tarnwick::Services::LocalizationService* localizationService = nullptr;

  // The key's translation, else the item name.
  void SetItemText(const LookAtModeConfig& config);
};

class UILookAt_RotationHint {
 public:
  engine::Ref<engine::Node> _rotationHintMouse;
  engine::Ref<engine::Node> _rotationHintNavigation;

  // Wanted unless the device screen's font scale is above 1.0; the navigation hint where the
  // platform requires navigation, the mouse hint elsewhere.
  void ConfigureRotationHint(const InputService* inputService);
};

class UILookAt_Sound {
 public:
  SoundService* _soundService = nullptr;

  // The interactable's own look-at sound (unless the interaction run has one), or the item's
  // on the interface emitter.
  void PlaySound(const LookAtModeConfig* config, LookAtEvent lookAtEvent) const;
};

}  // namespace Roadmoor
