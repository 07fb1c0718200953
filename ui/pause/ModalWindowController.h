#pragma once
// ModalWindowController: the yes/no dialog of a scene. In a ride it sits on an overlay menu
// (menuScreen) that the UIManager pushes; in the main menu on a main-menu screen
// (mainMenuScreen) that the main screen's controller pushes. Both are taken from its node at
// creation, where the clicks on its three buttons are tied to the three events.
//   InstantiateModalWindow  the translated header; the yes and no buttons by InitButton;
//                           BackEvent (the dialog's cancel) gets only BackAction
//   InitButton              the event loses its listeners; the button is shown exactly for a
//                           non-empty key, captioned with the translation upper-cased by the
//                           current culture, and gets the action ("button action is null"
//                           is logged for a missing one, and the button does nothing)
// Opening a dialog replaces every action of the one before.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class MainMenuScreen;
class MenuOverlayBase;

class ModalWindowController : public engine::Component {
 public:
  using Action = engine::Delegate<void()>;

  void InstantiateModalWindow(std::string_view headerTextLocalizationKey, std::string_view yesButtonKey,
                              std::string_view noButtonKey, Action YesAction, Action NoAction, Action BackAction);
  void InitButton(engine::Button* button, engine::Text* buttonText, engine::Event<>& buttonEvent,
                  std::string_view buttonKey, Action action);

  // The clicks, also for content that binds them.
  void Yes() { YesEvent.Invoke(); }
  void No() { NoEvent.Invoke(); }
  void Back() { BackEvent.Invoke(); }

  engine::Ref<engine::text::TextMesh> headerText;
  engine::Ref<engine::Text> yesButtonText, noButtonText;
  engine::Ref<engine::Button> YesButton, NoButton, BackButton;
  engine::Event<> YesEvent{"dialog yes"}, NoEvent{"dialog no"}, BackEvent{"dialog back"};
  engine::Ref<MenuOverlayBase> menuScreen;
  engine::Ref<MainMenuScreen> mainMenuScreen;
  engine::Ref<Tarnwick::Services::LocalizationService> localizationService;

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
