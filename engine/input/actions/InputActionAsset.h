#pragma once
// InputActionAsset: the engine input-action system's asset, a named list of action maps.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/actions/InputActionMap.h"

namespace engine::actions {

class InputActionAsset {
 public:
  explicit InputActionAsset(std::string name) : name_(std::move(name)) {}
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  std::shared_ptr<InputActionMap> AddActionMap(std::string name);
  // The map of that name, or nullptr; never throws.
  [[nodiscard]] std::shared_ptr<InputActionMap> FindActionMap(std::string_view name) const;
  [[nodiscard]] const std::vector<std::shared_ptr<InputActionMap>>& actionMaps() const { return maps_; }

 private:
  std::string name_;
  std::vector<std::shared_ptr<InputActionMap>> maps_;
};

}  // namespace engine::actions
