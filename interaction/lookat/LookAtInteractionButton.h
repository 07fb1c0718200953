#pragma once
// LookAtInteractionButton: one button of the look-at screen. Made once per button: it
// becomes the button's only click listener and finds the button's label and icon (the first
// text and image on the button or below it). Configured for an interaction, or with no
// interaction for an item's hand-over; cleared between openings.
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocaKey.h"

namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class InteractionIconList;
struct Interaction;

class LookAtInteractionButton {
 public:
  using Callback = engine::Delegate<void(LookAtInteractionButton&)>;

  LookAtInteractionButton(engine::Button& button, Callback callback,
                          Tarnwick::Services::LocalizationService* localizationService);
  LookAtInteractionButton(const LookAtInteractionButton&) = delete;
  LookAtInteractionButton& operator=(const LookAtInteractionButton&) = delete;
  ~LookAtInteractionButton();

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> buttonLabel;
  engine::Ref<engine::Image> buttonIcon;
  Interaction* interaction = nullptr;
  Callback callback;
  Tarnwick::Services::LocalizationService* localizationService;

  // The icon is transparent on screens of an aspect of 1.5 or less, else the list's icon of
  // the key; the label is the key's translation, or its text without one; the node on.
  void ConfigureWith(const Cindervale::LocaKey& locaKey, const InteractionIconList* interactionIconList,
                     Interaction* buttonInteraction);
  // No interaction; the node off.
  void Clear();
  void OnButtonPressed() {
    if (callback) callback(*this);
  }
};

}  // namespace Roadmoor
