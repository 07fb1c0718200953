/*
 * Creates library actions inside one library set and hands them out in wrappers, then works on
 * those wrappers by casting the interface pointer back to its concrete type. The library set
 * exists only between Init and Deinit: creating actions outside that span throws, while the
 * last-device queries fall back to Unknown. Wrappers share ownership of their actions.
 */
#include "input/devices/PlayerActionSet_Devices.h"

#include <stdexcept>

#include "input/NotSupportedException.h"

namespace Roadmoor {
namespace {

template <class Binding>
void Add(IPlayerAction* playerAction, const std::vector<Binding>& bindings) {
  // A null pointer fails the cast as well and is skipped in the same way.
  auto* action = dynamic_cast<PlayerAction_Devices*>(playerAction);
  if (!action) return;
  for (const Binding& b : bindings) action->wrappedPlayerAction->AddDefaultBinding(b);
}

}  // namespace

InputDeviceClass PlayerActionSet_Devices::LastDeviceClass() const {
  const int value = wrappedPlayerActionSet ? wrappedPlayerActionSet->lastDeviceClass() : 0;
  // The number is carried over unchanged, so the enumerators must be numbered as in the library.
  // With no library set value is 0, and a 7 is also out of range; both give Unknown.
  return value >= 1 && value <= 6 ? static_cast<InputDeviceClass>(value) : InputDeviceClass::Unknown;
}

InputDeviceStyle PlayerActionSet_Devices::LastDeviceStyle() const {
  const int value = wrappedPlayerActionSet ? wrappedPlayerActionSet->lastDeviceStyle() : 0;
  // Same rule with a wider range: here 7 is carried over, and 23 gives Unknown.
  return value >= 1 && value <= 22 ? static_cast<InputDeviceStyle>(value) : InputDeviceStyle::Unknown;
}

void PlayerActionSet_Devices::EnablePlayerAction(IPlayerAction* playerAction, bool state) {
  if (auto* button = dynamic_cast<PlayerAction_Devices*>(playerAction)) {
    button->wrappedPlayerAction->SetEnabled(state);
  } else if (auto* oneAxis = dynamic_cast<PlayerActionOneAxis_Devices*>(playerAction)) {
    oneAxis->wrappedPlayerActionOneAxis->SetEnabled(state);
  } else if (auto* twoAxis = dynamic_cast<PlayerActionTwoAxis_Devices*>(playerAction)) {
    const auto& a = *twoAxis->wrappedPlayerActionTwoAxis;
    // A two-axis action is switched through its directions, matching
    // PlayerActionTwoAxis_Devices::IsEnabled, which reads the same four. They are button actions,
    // so a button wrapper sharing one is switched too.
    for (auto* direction : {&a.left(), &a.right(), &a.down(), &a.up()}) direction->SetEnabled(state);
  } else {
    // Null ends up here as well, since it fails all three casts.
    throw NotSupportedException(
        "PlayerActionSet_Devices.EnablePlayerAction: not an action of the devices back-end");
  }
}

void PlayerActionSet_Devices::ClearInputState(IPlayerAction* playerAction) {
  auto* button = dynamic_cast<PlayerAction_Devices*>(playerAction);
  if (!button)
    throw NotSupportedException(
        "PlayerActionSet_Devices.ClearInputState: not a button of the devices back-end");
  button->ClearInputState();
}

PlayerActionSet_Devices::WrappedPlayerActionSet& PlayerActionSet_Devices::Wrapped() {
  // Also thrown after Deinit, which drops the library set.
  if (!wrappedPlayerActionSet) throw std::logic_error("PlayerActionSet_Devices: actions created before Init");
  return *wrappedPlayerActionSet;
}

std::shared_ptr<PlayerAction_Devices> PlayerActionSet_Devices::CreatePlayerAction(std::string name) {
  return std::make_shared<PlayerAction_Devices>(Wrapped().CreateButtonAction(std::move(name)));
}

std::shared_ptr<PlayerActionTwoAxis_Devices> PlayerActionSet_Devices::CreatePlayerActionTwoAxis(
    const PlayerAction_Devices& negativeXAction, const PlayerAction_Devices& positiveXAction,
    const PlayerAction_Devices& negativeYAction, const PlayerAction_Devices& positiveYAction) {
  // The four arguments go by position, negative before positive and X before Y; swapping a pair
  // would reverse that axis.
  return std::make_shared<PlayerActionTwoAxis_Devices>(Wrapped().CreateTwoAxisAction(
      negativeXAction.wrappedPlayerAction, positiveXAction.wrappedPlayerAction,
      negativeYAction.wrappedPlayerAction, positiveYAction.wrappedPlayerAction));
}

// Add is a template private to this source file, so these four overloads settle which binding
// types a caller can pass.
void PlayerActionSet_Devices::AddBindings(IPlayerAction* a, const std::vector<engine::KeyCode>& b) {
  Add(a, b);
}
void PlayerActionSet_Devices::AddBindings(IPlayerAction* a,
                                          const std::vector<engine::devices::KeyCombination>& b) {
  Add(a, b);
}
void PlayerActionSet_Devices::AddBindings(IPlayerAction* a, const std::vector<engine::MouseControl>& b) {
  Add(a, b);
}
void PlayerActionSet_Devices::AddBindings(IPlayerAction* a, const std::vector<engine::GamepadControl>& b) {
  Add(a, b);
}

}  // namespace Roadmoor
