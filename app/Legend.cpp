/*
 * Reads the player's live actions to build the key legend and to pick the two keys that work the
 * choice panel. Both public functions begin with Actions, which walks from the service locator to
 * the input service to its actions, and both return an empty result when that walk ends in null.
 * The bindings are read afresh on each call, so a change shows in the next one.
 */
#include "app/Legend.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/input/ControlNames.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/devices/PlayerAction_Devices.h"

namespace roadmoor::app {
namespace {

using Roadmoor::RoadmoorPlayerActions;
using Button = RoadmoorPlayerActions::Button;

RoadmoorPlayerActions* Actions() {
  using Tarnwick::Services::ServiceLocator;
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  auto* input = locator ? locator->GetService<Roadmoor::InputService>() : nullptr;
  return input ? input->PlayerActions() : nullptr;
}

// The keyboard keys of an enabled action, "Return/Space"; empty otherwise.
std::string Keys(const Button& action) {
  // The cast gives null for an empty action as well as for one of another type, so one test covers
  // both.
  const auto* devices = dynamic_cast<const Roadmoor::PlayerAction_Devices*>(action.get());
  if (!devices || !devices->wrappedPlayerAction || !devices->IsEnabled()) return {};
  std::string keys;
  for (const auto& binding : devices->wrappedPlayerAction->bindings()) {
    // Only a key pressed by itself is listed; bindings of other kinds and those with a combination
    // are passed over.
    if (binding.control.kind != engine::Control::Kind::Key || !binding.combination.empty()) continue;
    if (!keys.empty()) keys += '/';
    keys += engine::ControlName(binding.control);
  }
  return keys;
}

// Unlike Keys, this does not ask whether the action is enabled, so the key is found whatever the
// input mode. The first match in binding order wins.
engine::KeyCode FirstKey(const Button& action) {
  const auto* devices = dynamic_cast<const Roadmoor::PlayerAction_Devices*>(action.get());
  if (!devices || !devices->wrappedPlayerAction) return engine::KeyCode::None;
  for (const auto& binding : devices->wrappedPlayerAction->bindings())
    if (binding.control.kind == engine::Control::Kind::Key && binding.combination.empty())
      return static_cast<engine::KeyCode>(binding.control.code);
  return engine::KeyCode::None;
}

}  // namespace

std::string Legend() {
  RoadmoorPlayerActions* actions = Actions();
  if (!actions) return {};
  // What each does for the player; a group shows when any of its actions is live.
  using R = RoadmoorPlayerActions;
  // Member pointers, not buttons, so the static table holds for whichever actions object a call
  // finds. The order here is the order on screen.
  static const std::vector<std::pair<const char*, std::vector<Button R::*>>> groups = {
      {"move", {&R::navigationMoveUp, &R::navigationMoveDown}},
      {"choose", {&R::navigationSubmit}},
      {"back", {&R::navigationCancel}},
      {"look", {&R::cameraLookLeft, &R::cameraLookRight, &R::cameraLookUp, &R::cameraLookDown}},
      {"answer", {&R::playerChoiceUp, &R::playerChoiceDown}},
      {"use", {&R::interaction}},
      {"pause", {&R::pause}},
  };
  std::string legend;
  for (const auto& [label, members] : groups) {
    std::string keys;
    for (auto member : members) {
      const std::string k = Keys(actions->*member);
      if (k.empty()) continue;
      if (!keys.empty()) keys += ' ';
      keys += k;
    }
    if (keys.empty()) continue;
    if (!legend.empty()) legend += "  ";
    legend += keys + ": " + label;
  }
  return legend;
}

engine::InputFilePlayer::ChoiceKeys ChoiceKeys() {
  RoadmoorPlayerActions* actions = Actions();
  if (!actions) return {};
  // The confirming key comes from interaction, not from navigationSubmit, which the menus'
  // "choose" group uses.
  return {FirstKey(actions->playerChoiceDown), FirstKey(actions->interaction)};
}

}  // namespace roadmoor::app
