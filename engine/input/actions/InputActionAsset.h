#pragma once
// InputActionAsset: the engine input-action system's asset, a named list of action maps. It
// is a configuration asset; its name is the file's name without ending:
//   {"type": "engine.actions.InputActionAsset", "fields": {
//     "controlSchemes": ["Keyboard", "Gamepad"],
//     "maps": [{"name": "Master ActionSet", "actions": [
//       {"name": "navigationMove", "type": "Value", "bindings": [
//         {"path": "<Keyboard>/LeftArrow", "groups": ["Keyboard"], "part": "Left"}]}]}]}}
// When it loads, each map, action and binding the file describes is made; a map or an
// action without a name or with the name of one before it, a binding whose path names no
// control (InputSystem::ParseBindingPath) and a binding in a group that is not one of the
// controlSchemes each give one error line and are left out.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ConfigAsset.h"
#include "engine/input/actions/InputActionMap.h"

namespace engine::actions {

class InputActionAsset : public ConfigAsset {
 public:
  struct BindingData {
    std::string path;
    std::vector<std::string> groups;
    InputBinding::Part part = InputBinding::Part::None;
  };
  struct ActionData {
    std::string name;
    InputAction::Type type = InputAction::Type::Button;
    std::vector<BindingData> bindings;
  };
  struct MapData {
    std::string name;
    std::vector<ActionData> actions;
  };

  InputActionAsset() = default;
  explicit InputActionAsset(std::string name) { SetName(std::move(name)); }
  ~InputActionAsset() override;

  std::shared_ptr<InputActionMap> AddActionMap(std::string name);
  // The map of that name, or nullptr; never throws.
  [[nodiscard]] std::shared_ptr<InputActionMap> FindActionMap(std::string_view name) const;
  [[nodiscard]] const std::vector<std::shared_ptr<InputActionMap>>& actionMaps() const { return maps_; }

  // As the file describes them.
  std::vector<std::string> controlSchemes;
  std::vector<MapData> maps;

 protected:
  void Awake() override;

 private:
  void Build();
  void Fault(std::string_view where, std::string_view what) const;

  std::vector<std::shared_ptr<InputActionMap>> maps_;
};

}  // namespace engine::actions
