/*
 * Builds live maps, actions and bindings out of the plain data the file describes. Awake settles
 * the name and runs Build, which logs a bad entry through Fault and skips it while its neighbours
 * are still built. Names are checked against what has already been built, so the first holder of a
 * name keeps it.
 */
#include "engine/input/actions/InputActionAsset.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/input/actions/InputSystem.h"

namespace engine::actions {

InputActionAsset::~InputActionAsset() {
  // Maps are shared and can outlive the asset, so their pointer back to it is cleared.
  for (auto& map : maps_) map->asset_ = nullptr;
}

std::shared_ptr<InputActionMap> InputActionAsset::AddActionMap(std::string name) {
  return maps_.emplace_back(std::make_shared<InputActionMap>(std::move(name), this));
}

std::shared_ptr<InputActionMap> InputActionAsset::FindActionMap(std::string_view name) const {
  const auto it = std::find_if(maps_.begin(), maps_.end(), [&](const auto& m) { return m->name() == name; });
  return it == maps_.end() ? nullptr : *it;
}

void InputActionAsset::Awake() {
  // A path of Input/Actions.json gives the name Actions; a name already set stays.
  if (name().empty()) SetName(std::filesystem::path(path()).stem().string());
  Build();
}

void InputActionAsset::Fault(std::string_view where, std::string_view what) const {
  Log::Error(path() + ": " + std::string(where) + ": " + std::string(what));
}

void InputActionAsset::Build() {
  for (std::size_t m = 0; m < maps.size(); ++m) {
    const MapData& mapData = maps[m];
    const std::string mapWhere = "map " + std::to_string(m) + " '" + mapData.name + "'";
    if (mapData.name.empty() || FindActionMap(mapData.name)) {
      Fault(mapWhere, mapData.name.empty() ? "the map has no name" : "a map of that name comes before it");
      continue;
    }
    const auto map = AddActionMap(mapData.name);
    for (const ActionData& actionData : mapData.actions) {
      const std::string actionWhere = mapWhere + ", action '" + actionData.name + "'";
      if (actionData.name.empty() || map->FindAction(actionData.name)) {
        Fault(actionWhere,
              actionData.name.empty() ? "the action has no name" : "an action of that name comes before it");
        continue;
      }
      const auto action = map->AddAction(actionData.name, actionData.type);
      for (const BindingData& b : actionData.bindings) {
        std::optional<InputBinding> binding = InputSystem::ParseBindingPath(b.path);
        if (!binding) {
          Fault(actionWhere, "unknown control '" + b.path + "'");
          continue;
        }
        // One unlisted group is enough to drop the whole binding: with the schemes Keyboard and
        // Gamepad, the groups Keyboard and Touch fail on Touch. A binding without groups passes.
        const auto unknown = std::find_if(b.groups.begin(), b.groups.end(), [&](const std::string& g) {
          return std::find(controlSchemes.begin(), controlSchemes.end(), g) == controlSchemes.end();
        });
        if (unknown != b.groups.end()) {
          Fault(actionWhere, "binding '" + b.path + "' in unknown group '" + *unknown + "'");
          continue;
        }
        // ParseBindingPath fills in the control and layout alone.
        binding->groups = b.groups;
        binding->part = b.part;
        action->AddBinding(std::move(*binding));
      }
    }
  }
}

}  // namespace engine::actions
