#pragma once
// AssetRegistrationManager<T>: the store of one registered type within one registry: the
// objects under each key in registration order, and all of them in registration order. A
// key is present only while its list is not empty.
//
// The lists are handed out as shared, read-only snapshots (AssetList): a caller may
// register or deregister while walking one (a checkpoint restore does) and keeps walking
// the list as it was. A list is copied only when it changes while a snapshot of it is held.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "interaction/IRegisteredObject.h"

namespace Roadmoor {

// A snapshot of one registry list, or no list (a name nobody is registered under). It owns
// what it shows, so even a temporary walked in a loop,
//   for (const auto& asset : *GameManager::GetEnumerableAssets<T>()) { ... }
// stays as it was for the whole loop while the body registers or destroys objects: `*` and
// `->` give the snapshot itself, not the list below it.
template <class T>
class AssetList {
 public:
  using List = std::vector<engine::Ref<T>>;

  AssetList() = default;
  // No list, as a look-up of an absent name gives.
  AssetList(std::nullptr_t) {}
  explicit AssetList(std::shared_ptr<const List> list) : list_(std::move(list)) {}

  // Whether there is a list (a name that is registered); an empty one is still a list.
  explicit operator bool() const { return list_ != nullptr; }
  friend bool operator==(const AssetList& list, std::nullptr_t) { return !list; }

  [[nodiscard]] auto begin() const { return Items().begin(); }
  [[nodiscard]] auto end() const { return Items().end(); }
  [[nodiscard]] std::size_t size() const { return Items().size(); }
  [[nodiscard]] bool empty() const { return Items().empty(); }
  [[nodiscard]] const engine::Ref<T>& operator[](std::size_t i) const { return Items()[i]; }
  [[nodiscard]] const engine::Ref<T>& front() const { return Items().front(); }

  AssetList operator*() const { return *this; }
  const AssetList* operator->() const { return this; }

 private:
  [[nodiscard]] const List& Items() const {
    static const List none;
    return list_ ? *list_ : none;
  }
  std::shared_ptr<const List> list_;
};

class AssetRegistrationManagerBase {
 public:
  virtual ~AssetRegistrationManagerBase() = default;
};

template <class T>
class AssetRegistrationManager final : public AssetRegistrationManagerBase {
 public:
  // The object's key: its RegisteredObjectName when it has one, else its scene-node name.
  static std::string KeyOf(const T& asset) {
    if (const auto* named = dynamic_cast<const IRegisteredObject*>(&asset))
      return named->RegisteredObjectName();
    return asset.node().name();
  }

  // Appends the object under its key and to the all-objects list; an object already under
  // its key is not added again. The flag changes nothing.
  void RegisterAsset(T& asset, bool /*integrityCheckRegistration*/ = false) {
    auto [it, added] = registeredAssets_.try_emplace(KeyOf(asset));
    if (added) {
      it->second = std::make_shared<List>();
    } else if (IndexOf(*it->second, asset) != NONE) {
      return;
    }
    Writable(it->second).push_back(engine::Ref<T>(&asset));
    Writable(allRegisteredAssets_).push_back(engine::Ref<T>(&asset));
  }

  void DeregisterAsset(T& asset) {
    if (const auto at = IndexOf(*allRegisteredAssets_, asset); at != NONE) Erase(allRegisteredAssets_, at);
    const std::string key = KeyOf(asset);
    auto it = registeredAssets_.find(key);
    if (it == registeredAssets_.end()) {
      engine::Log::Error("Asset " + key + " isn't registered and can't be deregistered!", &asset);
      return;
    }
    if (const auto at = IndexOf(*it->second, asset); at != NONE) Erase(it->second, at);
    if (it->second->empty()) registeredAssets_.erase(it);
  }

  // The objects under the key, or null when the key is absent.
  [[nodiscard]] AssetList<T> Find(std::string_view key) const {
    auto it = registeredAssets_.find(key);
    return it == registeredAssets_.end() ? AssetList<T>() : AssetList<T>(it->second);
  }
  // The first object under the key (dead or alive), or an empty Ref.
  [[nodiscard]] engine::Ref<T> First(std::string_view key) const {
    auto it = registeredAssets_.find(key);
    return it == registeredAssets_.end() ? engine::Ref<T>() : it->second->front();
  }
  [[nodiscard]] AssetList<T> All() const { return AssetList<T>(allRegisteredAssets_); }
  [[nodiscard]] int Count() const { return static_cast<int>(allRegisteredAssets_->size()); }

 private:
  using List = std::vector<engine::Ref<T>>;
  static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  // The same object, never a newer one at the address of a destroyed entry.
  static std::size_t IndexOf(const List& list, const T& asset) {
    const engine::Ref<T> probe(const_cast<T*>(&asset));
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == probe && static_cast<bool>(list[i]) == asset.IsAlive()) return i;
    return NONE;
  }
  static List& Writable(std::shared_ptr<List>& list) {
    if (list.use_count() > 1) list = std::make_shared<List>(*list);
    return *list;
  }
  static void Erase(std::shared_ptr<List>& list, std::size_t at) {
    auto& items = Writable(list);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
  }

  std::unordered_map<std::string, std::shared_ptr<List>, KeyHash, std::equal_to<>> registeredAssets_;
  std::shared_ptr<List> allRegisteredAssets_ = std::make_shared<List>();
};

}  // namespace Roadmoor
