#pragma once
// SingletonComponent<T>: base of the per-scene managers that keep one static instance per
// kind T (the locator, the hubs, the ride's managers). The instance is set in the creation
// hook (Awake); kinds that replace Awake call this one first. A destroyed instance reads as
// absent.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/logging/Dbg.h"
#include "framework/updates/TypeName.h"

namespace Tarnwick::Utility {

template <class T>
class SingletonComponent : public engine::Component {
 public:
  // The registered instance; logs the not-instanciated error and yields null without one.
  static T* Instance() {
    if (T* live = instance.Get()) return live;
    Dbg::LogError(NotInstanciatedErrorMessage());
    return nullptr;
  }
  // Whether an instance is registered and alive; never logs.
  static bool IsInstantiated() { return static_cast<bool>(instance); }

  static const std::string& NotInstanciatedErrorMessage() {
    static const std::string message = "Singleton: instance not set. type " + FullTypeName(typeid(T));
    return message;
  }

 protected:
  // A later instance replaces an earlier one.
  void Awake() override { instance = engine::Ref<T>(node().template GetComponent<T>()); }
  // Only the registered instance clears the slot, so destroying an older one keeps the newer.
  void OnDestroy() override {
    if (instance.Get() == this) instance = nullptr;
  }

 private:
  static inline engine::Ref<T> instance;
};

}  // namespace Tarnwick::Utility
