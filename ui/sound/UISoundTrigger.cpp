/*
 * Turns pointer, click and value change callbacks into sounds. Start looks up the button, slider
 * and toggle of the node and subscribes to those it finds, and OnDestroy takes the same
 * subscriptions back. Every handler ends in Play, telling it which field of the config holds the
 * event path.
 */
#include "ui/sound/UISoundTrigger.h"

#include "framework/services/ServiceLocator.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"

namespace Roadmoor {

void UISoundTrigger::Start() {
  // Replaces whatever transform was set before the first start.
  soundTransform = &node();
  button_ = GetComponent<engine::Button>();
  slider_ = GetComponent<engine::Slider>();
  toggle_ = GetComponent<engine::Toggle>();
  if (auto* b = button_.Get()) b->onClick.AddListener(engine::Delegate<void()>(this, &UISoundTrigger::OnClick));
  if (auto* s = slider_.Get()) s->onValueChanged += engine::Delegate<void(float)>(this, &UISoundTrigger::OnSliderChanged);
  if (auto* t = toggle_.Get()) t->onValueChanged += engine::Delegate<void(bool)>(this, &UISoundTrigger::OnToggleChanged);
}

void UISoundTrigger::OnDestroy() {
  // The delegate is built anew from the same object and method so that it matches the one added in
  // Start; a handler changed there has to be changed here too.
  if (auto* b = button_.Get()) b->onClick.RemoveListener(engine::Delegate<void()>(this, &UISoundTrigger::OnClick));
  if (auto* s = slider_.Get()) s->onValueChanged -= engine::Delegate<void(float)>(this, &UISoundTrigger::OnSliderChanged);
  if (auto* t = toggle_.Get()) t->onValueChanged -= engine::Delegate<void(bool)>(this, &UISoundTrigger::OnToggleChanged);
}

void UISoundTrigger::OnPointerEnter() { Play(&UISoundTriggerConfig::hoverEnterEvent); }
void UISoundTrigger::OnPointerExit() { Play(&UISoundTriggerConfig::hoverExitEvent); }
void UISoundTrigger::OnClick() { Play(&UISoundTriggerConfig::defaultEvent); }
void UISoundTrigger::OnSliderChanged(float) { Play(&UISoundTriggerConfig::defaultEvent); }
void UISoundTrigger::OnToggleChanged(bool) { Play(&UISoundTriggerConfig::defaultEvent); }

// Takes a pointer to member instead of a string, so the path is read from config only once config
// is known to exist. The service is looked up for each sound, so one registered after Start is
// still found.
void UISoundTrigger::Play(const std::string UISoundTriggerConfig::*event) {
  using Tarnwick::Services::ServiceLocator;
  if (!config || !ServiceLocator::IsInstantiated()) return;
  auto* sound = ServiceLocator::Instance()->GetService<SoundService>();
  if (!sound) return;
  SoundEventEmitterExtensions::MoveToAndPlayUIEvent(sound->UI(), soundTransform.Get(), (*config).*event);
}

}  // namespace Roadmoor
