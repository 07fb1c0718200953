#pragma once
// CrossSceneReference<T>: a configuration asset that is a one-object slot shared between
// scenes. A component of one scene registers its object (seen as the interface T) and keeps
// the handle it gets; anyone holding the asset reads Instance(). Only that handle takes the
// object out again. The slot also reads empty once the registered scene object is destroyed.
// Loading (enabling) the asset empties it and drops the listeners of both events.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/ConfigAsset.h"
#include "framework/references/IHandle.h"

namespace Cindervale::Utility {

template <class T>
class ICrossSceneReference {
 public:
  virtual ~ICrossSceneReference() = default;
  virtual engine::Event<>& OnRegistered() = 0;
  virtual engine::Event<>& OnDeregistered() = 0;
  [[nodiscard]] virtual T* Instance() const = 0;
  [[nodiscard]] virtual bool IsRegistered() const = 0;
  // The registration's handle (the one given, else a new Handle); null when refused.
  virtual HandlePtr Register(T* instance, HandlePtr handle) = 0;
  [[nodiscard]] virtual bool CheckHandle(const HandlePtr& handle) const = 0;
  // False, changing nothing, unless the handle is the registration's.
  virtual bool Deregister(const HandlePtr& handle) = 0;
};

template <class T>
class CrossSceneReference : public engine::ConfigAsset, public ICrossSceneReference<T> {
 public:
  engine::Event<>& OnRegistered() override { return onRegistered_; }
  engine::Event<>& OnDeregistered() override { return onDeregistered_; }

  [[nodiscard]] T* Instance() const override {
    if (sceneObject_ && !owner_) return nullptr;  // destroyed without deregistering
    return instance_;
  }
  [[nodiscard]] bool IsRegistered() const override { return Instance() != nullptr; }

  HandlePtr Register(T* instance, HandlePtr handle) override {
    if (!instance || IsRegistered()) return nullptr;
    instance_ = instance;
    auto* object = dynamic_cast<engine::Object*>(instance);
    sceneObject_ = object != nullptr;
    owner_ = object;
    _handle = handle ? std::move(handle) : std::make_shared<Handle>();
    onRegistered_.Invoke();
    return _handle;
  }

  [[nodiscard]] bool CheckHandle(const HandlePtr& handle) const override { return handle && handle == _handle; }

  bool Deregister(const HandlePtr& handle) override {
    if (!CheckHandle(handle)) return false;
    Clear();
    onDeregistered_.Invoke();
    return true;
  }

  // Loaded: an empty slot without listeners.
  void OnEnable() override {
    onRegistered_.RemoveAllListeners();
    onDeregistered_.RemoveAllListeners();
    Clear();
  }

 private:
  void Clear() {
    _handle.reset();
    instance_ = nullptr;
    owner_ = nullptr;
    sceneObject_ = false;
  }

  T* instance_ = nullptr;
  // When the instance is a scene object, its liveness, so a destroyed one reads as absent.
  engine::Ref<engine::Object> owner_;
  bool sceneObject_ = false;
  HandlePtr _handle;
  engine::Event<> onRegistered_{"CrossSceneReference.OnRegistered"};
  engine::Event<> onDeregistered_{"CrossSceneReference.OnDeregistered"};
};

}  // namespace Cindervale::Utility
