/*
 * Follows one finger from Update to Update and keeps the resulting stick and tap for Value to
 * report. OnEnable registers the control with the world's device; OnDisable takes it out and
 * clears the state. A finger is only adopted in an Update where the followed one is missing, so
 * its first drag shows in the next.
 */
#include "engine/input/devices/TouchTrackControl.h"

#include <algorithm>

namespace engine::devices {

bool TouchTrackControl::Update(const ScriptedDevice& device) {
  std::array<float, 4> stick{};
  bool tap = false;
  const auto& touches = device.touches();
  const auto followed = std::find_if(touches.begin(), touches.end(),
                                     [&](const ScriptedDevice::Touch& t) { return t.fingerId == finger_; });
  if (followed != touches.end()) {
    const Vector2 delta = followed->position - last_;
    last_ = followed->position;
    // Stays set once the finger has gone too far, so returning to the start does not make a tap.
    moved_ = moved_ || glm::length(followed->position - start_) > kTapSlop;
    const float scale = dragScale > 0.0f ? dragScale : 1.0f;
    // Each direction has its own entry, never negative: with a scale of 20, a delta of (10, -5)
    // gives left 0, right 0.5, up 0, down 0.25.
    stick = {-delta.x, delta.x, delta.y, -delta.y};
    for (float& v : stick) v = std::clamp(v / scale, 0.0f, 1.0f);
  } else {
    tap = finger_ >= 0 && !moved_;
    finger_ = -1;
    if (!touches.empty()) {
      finger_ = touches.front().fingerId;
      start_ = last_ = touches.front().position;
      moved_ = false;
    }
  }
  if (target == AnalogTarget::None) stick = {};
  if (tapTarget == ButtonTarget::None) tap = false;
  const bool changed = stick != stick_ || tap != tap_;
  stick_ = stick;
  tap_ = tap;
  return changed;
}

float TouchTrackControl::Value(GamepadControl control) const {
  switch (control) {
    case GamepadControl::LeftStickLeft:
      return stick_[0];
    case GamepadControl::LeftStickRight:
      return stick_[1];
    case GamepadControl::LeftStickUp:
      return stick_[2];
    case GamepadControl::LeftStickDown:
      return stick_[3];
    case GamepadControl::Action1:
      return tap_ ? 1.0f : 0.0f;
    default:
      return 0.0f;
  }
}

void TouchTrackControl::OnEnable() {
  auto device = ScriptedDevice::ShareForCurrentWorld();
  device->AddVirtualControls(this);
  device_ = device;
}

void TouchTrackControl::OnDisable() {
  if (auto device = device_.lock()) device->RemoveVirtualControls(this);
  device_.reset();
  finger_ = -1;
  stick_ = {};
  tap_ = false;
}

}  // namespace engine::devices
