#pragma once
// InputActionMap: a named, ordered list of engine input actions. Once one of its actions has
// been enabled, the map takes their state in frame step 2, after the current world's device
// has been polled. A binding mask keeps only the bindings of the listed groups.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/actions/InputAction.h"

namespace engine {
class ScriptedDevice;
}

namespace engine::actions {

class InputActionAsset;

class InputActionMap {
 public:
  InputActionMap(std::string name, InputActionAsset* asset) : name_(std::move(name)), asset_(asset) {}
  ~InputActionMap();
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  // The asset the map belongs to; nullptr once the asset is gone.
  [[nodiscard]] InputActionAsset* asset() const { return asset_; }

  std::shared_ptr<InputAction> AddAction(std::string name,
                                         InputAction::Type type = InputAction::Type::Button);
  // The action of that name, or nullptr.
  [[nodiscard]] std::shared_ptr<InputAction> FindAction(std::string_view name) const;
  [[nodiscard]] const std::vector<std::shared_ptr<InputAction>>& actions() const { return actions_; }

  // Enabled while any of its actions is.
  [[nodiscard]] bool enabled() const;
  void Enable();
  void Disable();

  // Raised for every action of the map that is performed or canceled.
  InputAction::Callback actionTriggered{"InputActionMap.actionTriggered"};

  // Only bindings in at least one of these groups take effect; no mask: every binding.
  void SetBindingMask(std::optional<std::vector<std::string>> groups);
  [[nodiscard]] const std::optional<std::vector<std::string>>& bindingMask() const { return bindingMask_; }
  [[nodiscard]] bool IsMaskedOut(const InputBinding& binding) const;

 private:
  friend class InputAction;
  friend class InputActionAsset;
  // Takes the actions' state from the current world's device from now on.
  void Follow();
  void Update(const ScriptedDevice& device);

  std::string name_;
  InputActionAsset* asset_;
  std::vector<std::shared_ptr<InputAction>> actions_;
  std::optional<std::vector<std::string>> bindingMask_;
  std::weak_ptr<ScriptedDevice> device_;
  // The last update saw the device as it is, so an unchanged device changes nothing.
  bool settled_ = false;
};

}  // namespace engine::actions
