#pragma once
// TouchTrackControl: the library's touch control that turns the first finger on the screen
// into a virtual gamepad ("Touch Controls", device class 6) while it is enabled: the finger's
// movement in a frame, dragScale pixels for a full push, pushes the `target` stick, and a
// finger lifted without having moved further than kTapSlop pixels presses `tapTarget` for
// the frame it lifts in. Either target may be None.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/input/devices/TouchTarget.h"

namespace engine::devices {

class TouchTrackControl : public Component, public ScriptedDevice::VirtualControls {
 public:
  static constexpr float kTapSlop = 10.0f;

  AnalogTarget target = AnalogTarget::None;
  ButtonTarget tapTarget = ButtonTarget::None;
  float dragScale = 20.0f;

  bool Update(const ScriptedDevice& device) override;
  [[nodiscard]] float Value(GamepadControl control) const override;
  [[nodiscard]] const InputDevice& device() const override { return virtualDevice_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::weak_ptr<ScriptedDevice> device_;
  InputDevice virtualDevice_{0, "Touch Controls", "TouchControls", 6, 0};
  int finger_ = -1;  // the finger followed, -1 for none
  Vector2 start_{0.0f}, last_{0.0f};
  bool moved_ = false;
  std::array<float, 4> stick_{};  // left, right, up, down
  bool tap_ = false;
};

}  // namespace engine::devices
