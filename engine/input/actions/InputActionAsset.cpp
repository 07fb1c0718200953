#include "engine/input/actions/InputActionAsset.h"

#include <algorithm>

namespace engine::actions {

InputActionAsset::~InputActionAsset() {
  for (auto& map : maps_) map->asset_ = nullptr;
}

std::shared_ptr<InputActionMap> InputActionAsset::AddActionMap(std::string name) {
  return maps_.emplace_back(std::make_shared<InputActionMap>(std::move(name), this));
}

std::shared_ptr<InputActionMap> InputActionAsset::FindActionMap(std::string_view name) const {
  const auto it = std::find_if(maps_.begin(), maps_.end(), [&](const auto& m) { return m->name() == name; });
  return it == maps_.end() ? nullptr : *it;
}

}  // namespace engine::actions
