#pragma once
// UISoundTrigger: gives the controls on its node their interface sounds: pointer enter and
// exit play the hover events; a click of the button, and every value change of the slider or
// the toggle, play the default event. Each sound moves the audio service's interface emitter
// to this node and plays there; without the audio service nothing plays.
// Subscribes at its first frame start, unsubscribes when destroyed.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/sound/UISoundTriggerConfig.h"

namespace Roadmoor {

class UISoundTrigger : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
 public:
  void OnPointerEnter() override;
  void OnPointerExit() override;

  std::shared_ptr<UISoundTriggerConfig> config;
  engine::Ref<engine::Node> soundTransform;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Play(const std::string UISoundTriggerConfig::*event);
  void OnClick();
  void OnSliderChanged(float);
  void OnToggleChanged(bool);

  engine::Ref<engine::Button> button_;
  engine::Ref<engine::Slider> slider_;
  engine::Ref<engine::Toggle> toggle_;
};

}  // namespace Roadmoor
