#pragma once
// AssetRegistrationAccess: one registry, a component of the ride root. It holds one
// AssetRegistrationManager per registered type, made on first use. Born empty with the ride
// scene and gone with it; nothing else empties it.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "interaction/AssetRegistrationManager.h"

namespace Roadmoor {

class AssetRegistrationAccess : public engine::Component {
 public:
  template <class T>
  AssetRegistrationManager<T>& GetManager() {
    auto& slot = managers_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<AssetRegistrationManager<T>>();
    return static_cast<AssetRegistrationManager<T>&>(*slot);
  }

  // The manager for T when one was made, else null; looking never makes one.
  template <class T>
  [[nodiscard]] const AssetRegistrationManager<T>* FindManager() const {
    auto it = managers_.find(std::type_index(typeid(T)));
    return it == managers_.end() ? nullptr
                                 : static_cast<const AssetRegistrationManager<T>*>(it->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<AssetRegistrationManagerBase>> managers_;
};

}  // namespace Roadmoor
