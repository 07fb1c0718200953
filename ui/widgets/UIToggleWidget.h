#pragma once
// UIToggleWidget: an on/off switch of two buttons. The button of the current state shows
// onSprite and cannot be pressed; the other shows offSprite and can. SetToggle raises
// onToggled; setting IsToggleOn does not. The labels and buttons are refreshed at creation,
// as the editor leaves them.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

namespace Roadmoor {

class UIToggleWidget : public engine::Component {
 public:
  using EngineBoolEvent = engine::Event<bool>;

  // Sets the state and the label, and makes onToggledAction the one listener of onToggled.
  void SetupToggle(bool isOn, std::string newLabelText, EngineBoolEvent::Listener onToggledAction);
  void SetToggle(bool isOn);
  void Toggle() { SetToggle(!isToggleOn); }

  [[nodiscard]] bool IsToggleOn() const { return isToggleOn; }
  void SetIsToggleOn(bool value);

  bool isToggleOn = true;
  std::string labelText = "Toggle Label";
  std::string onLabelText = "On";
  std::string offLabelText = "Off";
  std::shared_ptr<engine::Sprite> onSprite, offSprite;
  EngineBoolEvent onToggled{"UIToggleWidget.onToggled"};
  engine::Ref<engine::text::TextMesh> label, onLabel, offLabel;
  engine::Ref<engine::Button> onButton, offButton;

 protected:
  void Awake() override;

 private:
  void RefreshLabels();
  void RefreshButtons();
};

}  // namespace Roadmoor
