/*
 * Passes the polled device's state on to the map's actions and skips the work while nothing has
 * changed. Follow registers Update as a poll listener on the current world's device; enabling an
 * action or setting a mask clears settled_, which forces a fresh pass.
 */
#include "engine/input/actions/InputActionMap.h"

#include <algorithm>

#include "engine/input/ScriptedDevice.h"

namespace engine::actions {

InputActionMap::~InputActionMap() {
  // The listener holds a bare pointer to this map, so it must go before the map does.
  if (auto device = device_.lock())
    device->RemovePollListener(ScriptedDevice::PollListener(this, &InputActionMap::Update));
  for (auto& action : actions_) action->map_ = nullptr;
}

std::shared_ptr<InputAction> InputActionMap::AddAction(std::string name, InputAction::Type type) {
  return actions_.emplace_back(std::make_shared<InputAction>(std::move(name), type, this));
}

std::shared_ptr<InputAction> InputActionMap::FindAction(std::string_view name) const {
  const auto it =
      std::find_if(actions_.begin(), actions_.end(), [&](const auto& a) { return a->name() == name; });
  return it == actions_.end() ? nullptr : *it;
}

bool InputActionMap::enabled() const {
  return std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->enabled(); });
}

void InputActionMap::Enable() {
  for (auto& action : actions_) action->enabled_ = true;
  Follow();
}

void InputActionMap::Disable() {
  for (auto& action : actions_) action->Disable();
}

void InputActionMap::SetBindingMask(std::optional<std::vector<std::string>> groups) {
  bindingMask_ = std::move(groups);
  settled_ = false;
}

bool InputActionMap::IsMaskedOut(const InputBinding& binding) const {
  if (!bindingMask_) return false;
  // With a mask set, a binding without groups is masked out.
  return std::none_of(binding.groups.begin(), binding.groups.end(), [&](const std::string& group) {
    return std::find(bindingMask_->begin(), bindingMask_->end(), group) != bindingMask_->end();
  });
}

void InputActionMap::Follow() {
  // Cleared even when the device stays the same, so a newly enabled action picks up a control that
  // is already held.
  settled_ = false;
  auto device = ScriptedDevice::ShareForCurrentWorld();
  if (device_.lock() == device) return;
  if (auto old = device_.lock())
    old->RemovePollListener(ScriptedDevice::PollListener(this, &InputActionMap::Update));
  device->AddPollListener(ScriptedDevice::PollListener(this, &InputActionMap::Update));
  device_ = device;
}

void InputActionMap::Update(const ScriptedDevice& device) {
  if (settled_ && !device.changed()) return;
  // Set before the actions run, so a callback that changes the mask can clear it and get another
  // pass.
  settled_ = true;
  // Goes by index because a callback may add an action and reallocate actions_.
  for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->Update(device);
}

}  // namespace engine::actions
