/*
 * Shows one on/off state on two buttons and keeps three labels written. A state change stores
 * isToggleOn before RefreshButtons reads it, and SetToggle raises its event last, so listeners
 * find the state and buttons already updated.
 */
#include "ui/widgets/UIToggleWidget.h"

#include "engine/ui/Image.h"

namespace Roadmoor {

namespace {

void ShowButton(engine::Button* button, const std::shared_ptr<engine::Sprite>& sprite, bool pressable) {
  if (!button) return;
  // A target graphic that is missing or not an Image fails the cast and gets no sprite; the
  // button's interactable state is still set.
  if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic.Get())) image->sprite = sprite;
  button->SetInteractable(pressable);
}

void Write(engine::text::TextMesh* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void UIToggleWidget::Awake() {
  RefreshLabels();
  RefreshButtons();
}

void UIToggleWidget::SetupToggle(bool isOn, std::string newLabelText, EngineBoolEvent::Listener onToggledAction) {
  isToggleOn = isOn;
  labelText = std::move(newLabelText);
  // Cleared first so that setting up the same widget again does not pile up listeners. The event
  // is not raised during setup.
  onToggled.RemoveAllListeners();
  onToggled.AddListener(std::move(onToggledAction));
  RefreshLabels();
  RefreshButtons();
}

void UIToggleWidget::SetToggle(bool isOn) {
  isToggleOn = isOn;
  RefreshButtons();
  // Raised even when isOn equals the old state, as no comparison is made.
  onToggled.Invoke(isOn);
}

void UIToggleWidget::SetIsToggleOn(bool value) {
  isToggleOn = value;
  RefreshButtons();
}

void UIToggleWidget::RefreshLabels() {
  Write(label.Get(), labelText);
  Write(onLabel.Get(), onLabelText);
  Write(offLabel.Get(), offLabelText);
}

void UIToggleWidget::RefreshButtons() {
  // onSprite marks the active button, not the one for "on": while the switch is off, offButton
  // shows it.
  ShowButton(onButton.Get(), isToggleOn ? onSprite : offSprite, !isToggleOn);
  ShowButton(offButton.Get(), isToggleOn ? offSprite : onSprite, isToggleOn);
}

}  // namespace Roadmoor
