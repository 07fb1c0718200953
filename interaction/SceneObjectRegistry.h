#pragma once
// SceneObjectRegistry: the ride's registry of named scene objects, found by type and name.
// Objects are stored under the T they register with (the T of RegisteredAssetBase<T>, so a
// class derived from a registered class is found only under that base) and under their key
// (AssetRegistrationManager::KeyOf); when several share a key the first registered wins.
//
// Storage is two AssetRegistrationAccess components of the ride root, installed by Init in
// the ride root's first frame: the live registry, and the integrity-check registry that
// IntegrityCheckRegistration fills from every loaded scene without touching the live one.
// Until Init, and once the ride root is gone, look-ups find nothing. Objects that register
// after the ride root's GameManager has woken but before its first frame runs Init (those
// of its own scene) wait and are registered by Init, in the order they asked; without any
// ride root RegisterAsset does nothing. Registered objects that are IPausable join the
// ride's pause manager in mode All while they are registered.
//
// GameManager's static registry operations forward here, one to one. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "framework/updates/IPausable.h"
#include "interaction/AssetRegistrationAccess.h"
#include "interaction/IIntegrityCheckableRegisteredAsset.h"

namespace Roadmoor {

class RegisteredInteractable;

class SceneObjectRegistry {
 public:
  using TypeCallback = engine::Delegate<void(engine::Object&)>;

  // One callback per type, kept for the whole process; a subscriber sets its entry,
  // replacing any earlier one.
  static inline std::unordered_map<std::type_index, TypeCallback> onRegisteredAssetOfType;
  static inline std::unordered_map<std::type_index, TypeCallback> onDeregisteredAssetOfType;

  // Installs the ride's pause manager and its two registries. The pause manager is any
  // scene component with RegisterPausable / UnregisterPausable(IPausable*, PauseMode) and a
  // PauseMode::All; it may be null.
  template <class PauseManagerT>
  static void Init(PauseManagerT* pauseManager, AssetRegistrationAccess* assetRegistrationAccess,
                   AssetRegistrationAccess* assetRegistrationAccessIntegrityCheck) {
    engine::Ref<PauseManagerT> manager(pauseManager);
    pauseManager_ = [manager](IPausable* pausable, bool add) {
      if (!manager) return;
      if (add) {
        manager->RegisterPausable(pausable, PauseManagerT::PauseMode::All);
      } else {
        manager->UnregisterPausable(pausable, PauseManagerT::PauseMode::All);
      }
    };
    live_ = assetRegistrationAccess;
    integrityCheck_ = assetRegistrationAccessIntegrityCheck;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& w : waiting) w.registerNow();
  }

  // Whether the live registry is installed and its ride root still exists.
  [[nodiscard]] static bool IsInstalled() { return static_cast<bool>(live_); }
  // Whether a ride root exists: its registry is installed, or its GameManager is awake and
  // installs the registry in its first frame.
  [[nodiscard]] static bool HasRideRoot();

  // Into the live registry, then the type's register callback, then the pause manager;
  // the last two run again for an object that was already registered.
  template <class T>
  static void RegisterAsset(T& asset) {
    AssetRegistrationAccess* live = live_.Get();
    if (!live) {
      if (HasRideRoot())
        waiting_.push_back({&asset, [ref = engine::Ref<T>(&asset)] {
                              if (ref) RegisterAsset<T>(*ref.Get());
                            }});
      return;
    }
    live->GetManager<T>().RegisterAsset(asset);
    Notify(onRegisteredAssetOfType, typeid(T), asset);
    if (auto* pausable = dynamic_cast<IPausable*>(&asset)) pauseManager_(pausable, true);
  }

  template <class T>
  static void DeregisterAsset(T& asset) {
    AssetRegistrationAccess* live = live_.Get();
    if (!live) {
      std::erase_if(waiting_, [&](const Waiting& w) { return w.object == &asset; });
      return;
    }
    live->GetManager<T>().DeregisterAsset(asset);
    Notify(onDeregisteredAssetOfType, typeid(T), asset);
    if (auto* pausable = dynamic_cast<IPausable*>(&asset)) pauseManager_(pausable, false);
  }

  // Into the given registry only: no callback, no pause manager.
  template <class T>
  static void RegisterAssetWith(AssetRegistrationAccess& registry, T& asset) {
    registry.GetManager<T>().RegisterAsset(asset, true);
  }

  // The objects under the name, or null when none is registered under it.
  template <class T>
  [[nodiscard]] static AssetList<T> FindAssets(std::string_view name, bool integrityCheck = false) {
    const auto* manager = ManagerOf<T>(integrityCheck);
    return manager ? manager->Find(name) : nullptr;
  }

  // The first object registered under the name; a destroyed one comes back as a Ref that
  // tests false, and no object gives an empty Ref.
  template <class T>
  [[nodiscard]] static engine::Ref<T> FindAsset(std::string_view name, bool integrityCheck = false) {
    const auto* manager = ManagerOf<T>(integrityCheck);
    return manager ? manager->First(name) : engine::Ref<T>();
  }

  template <class T>
  static bool TryGetAssets(std::string_view name, AssetList<T>& list, bool integrityCheck = false) {
    list = FindAssets<T>(name, integrityCheck);
    return list != nullptr;
  }

  // True only when the first object under the name exists and is alive.
  template <class T>
  static bool TryGetAsset(std::string_view name, engine::Ref<T>& asset, bool integrityCheck = false) {
    asset = FindAsset<T>(name, integrityCheck);
    return static_cast<bool>(asset);
  }

  // Every live-registered T in registration order (destroyed ones included as dead Refs).
  template <class T>
  [[nodiscard]] static AssetList<T> GetEnumerableAssets() {
    const auto* manager = ManagerOf<T>(false);
    static const auto none = std::make_shared<const typename AssetList<T>::List>();
    return manager ? manager->All() : AssetList<T>(none);
  }

  template <class T>
  [[nodiscard]] static int GetRegisteredAssetsCount() {
    const auto* manager = ManagerOf<T>(false);
    return manager ? manager->Count() : 0;
  }

  // Every component of type T on or below each root of each loaded scene, inactive ones
  // included, scene by scene and root by root. A one-time search: it walks everything.
  template <class T>
  [[nodiscard]] static std::vector<T*> GetAllObjectsOfType(std::string_view /*dbgLogPrefix*/ = {}) {
    std::vector<T*> found;
    for (engine::Scene* scene : engine::World::Current().scenes()) {
      if (!scene->isLoaded()) continue;
      for (engine::Node* root : scene->GetRootGameObjects()) {
        auto below = root->GetComponentsInChildren<T>(true);
        found.insert(found.end(), below.begin(), below.end());
      }
    }
    return found;
  }

  // Puts every registered object of every loaded scene into the integrity-check registry.
  static void IntegrityCheckRegistration();

  // The registered interactable of that name; logs "Interactable <name> not found!" when
  // there is none or it was destroyed.
  static engine::Ref<RegisteredInteractable> FindInteractable(std::string_view name);

 private:
  static void Notify(const std::unordered_map<std::type_index, TypeCallback>& callbacks,
                     const std::type_info& type, engine::Object& asset);

  template <class T>
  static const AssetRegistrationManager<T>* ManagerOf(bool integrityCheck) {
    const AssetRegistrationAccess* registry = integrityCheck ? integrityCheck_.Get() : live_.Get();
    return registry ? registry->FindManager<T>() : nullptr;
  }

  // An object that asked to register before Init, and how to register it then.
  struct Waiting {
    const engine::Object* object;
    std::function<void()> registerNow;
  };

  static inline engine::Ref<AssetRegistrationAccess> live_;
  static inline std::vector<Waiting> waiting_;
  static inline engine::Ref<AssetRegistrationAccess> integrityCheck_;
  // Joins (true) or leaves (false) the installed pause manager's All list.
  static inline std::function<void(IPausable*, bool)> pauseManager_ = [](IPausable*, bool) {};
};

}  // namespace Roadmoor
