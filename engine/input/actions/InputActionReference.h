#pragma once
// InputActionReference: a configuration asset naming one action of an input-action asset,
// so that scene components can be handed an action in their fields:
//   {"type": "engine.actions.InputActionReference", "fields": {
//     "asset": {"asset": "Input/Actions.json"}, "actionMap": "Master ActionSet", "action": "interaction"}}
#include <memory>
#include <string>

#include "engine/data/ConfigAsset.h"
#include "engine/input/actions/InputActionAsset.h"

namespace engine::actions {

class InputActionReference : public ConfigAsset {
 public:
  // The named action, or nullptr when the asset, its map or the action is missing.
  [[nodiscard]] std::shared_ptr<InputAction> action() const {
    auto map = asset ? asset->FindActionMap(actionMap) : nullptr;
    return map ? map->FindAction(actionName) : nullptr;
  }

  std::shared_ptr<InputActionAsset> asset;
  std::string actionMap;
  std::string actionName;
};

}  // namespace engine::actions
