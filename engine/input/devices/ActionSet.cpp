/*
 * Recomputes the buttons' values and press edges after a device poll and notes what last pressed
 * one. The constructor registers Update as a poll listener, and Update reads the buttons through
 * ButtonAction::Read. settled_ lets it skip quiet frames; a button clears it through its owner
 * pointer when it is reset, enabled or disabled.
 */
#include "engine/input/devices/ActionSet.h"

#include <cmath>

#include "engine/input/ScriptedDevice.h"

namespace engine::devices {

ActionSet::ActionSet() {
  auto device = ScriptedDevice::ShareForCurrentWorld();
  device->AddPollListener(ScriptedDevice::PollListener(this, &ActionSet::Update));
  device_ = device;
}

ActionSet::~ActionSet() {
  if (auto device = device_.lock())
    device->RemovePollListener(ScriptedDevice::PollListener(this, &ActionSet::Update));
  // Actions can outlive the set, so the pointer is cut first; ClearInputState then resets them
  // without touching the set.
  for (auto& a : buttons_) {
    a->owner_ = nullptr;
    a->ClearInputState();
  }
}

std::shared_ptr<ButtonAction> ActionSet::CreateButtonAction(std::string name) {
  return buttons_.emplace_back(std::make_shared<ButtonAction>(std::move(name), this));
}

std::shared_ptr<OneAxisAction> ActionSet::CreateOneAxisAction(std::shared_ptr<ButtonAction> negative,
                                                              std::shared_ptr<ButtonAction> positive) {
  return std::make_shared<OneAxisAction>(std::move(negative), std::move(positive));
}

std::shared_ptr<TwoAxisAction> ActionSet::CreateTwoAxisAction(std::shared_ptr<ButtonAction> negativeX,
                                                              std::shared_ptr<ButtonAction> positiveX,
                                                              std::shared_ptr<ButtonAction> negativeY,
                                                              std::shared_ptr<ButtonAction> positiveY) {
  return std::make_shared<TwoAxisAction>(std::move(negativeX), std::move(positiveX), std::move(negativeY),
                                         std::move(positiveY));
}

void ActionSet::SetEnabled(bool enabled) {
  enabled_ = enabled;
  settled_ = false;
}

void ActionSet::ClearInputState() {
  for (auto& a : buttons_) a->ClearInputState();
  // If a control is still held, the next update of an enabled set sees a fresh press.
  settled_ = false;
}

void ActionSet::Update(const ScriptedDevice& device) {
  if (settled_ && !device.changed()) return;
  settled_ = true;
  const InputDevice* pressedBy = nullptr;
  BindingSourceKind pressedThrough = BindingSourceKind::None;
  for (auto& a : buttons_) {
    a->lastPressed_ = a->pressed_;
    const InputDevice* source = nullptr;
    BindingSourceKind kind = BindingSourceKind::None;
    a->value_ = enabled_ && a->enabled_ ? a->Read(device, &source, &kind) : 0.0f;
    a->pressed_ = a->value_ >= kPressPoint;
    if (a->pressed_ == a->lastPressed_) continue;
    // A change needs one more pass even if the device stays still: pressed_ true with lastPressed_
    // false must become true and true in the next frame.
    settled_ = false;
    // When several go down in one frame, the last in the list wins.
    if (a->pressed_ && source) pressedBy = source, pressedThrough = kind;
  }
  if (!pressedBy) return;
  // Class and style are stored even when the kind is unchanged, as when a second gamepad takes
  // over.
  lastDeviceClass_ = pressedBy->deviceClass;
  lastDeviceStyle_ = pressedBy->deviceStyle;
  if (pressedThrough == lastInputType_) return;
  lastInputType_ = pressedThrough;
  onLastInputTypeChanged.Invoke(pressedThrough);
}

}  // namespace engine::devices
