#pragma once
// ServiceLocator: the process-wide registry of services, keyed by exact run-time type. A
// service registered under a derived class is not found by asking for its base. The start-up
// queues register each service once; everyone else finds services through
// SingletonComponent<ServiceLocator>::Instance(). Registration callbacks run synchronously
// inside Register, once each, in request order. A destroyed service reads as absent.
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/services/IService.h"
#include "framework/updates/InterfaceRef.h"
#include "framework/updates/SingletonComponent.h"

namespace Tarnwick::ServiceLoader {

// The type-independent half of the locator (the typed look-ups are templates on it).
class IServiceLocator {
 public:
  virtual ~IServiceLocator() = default;
  virtual int Register(IService& service) = 0;
  virtual bool Deregister(IService& service) = 0;
  [[nodiscard]] virtual int GetServiceIndex(const IService& service) const = 0;
};

}  // namespace Tarnwick::ServiceLoader

namespace Tarnwick::Services {

using ServiceLoader::IService;

class ServiceLocator : public Utility::SingletonComponent<ServiceLocator>,
                       public ServiceLoader::IServiceLocator {
 public:
  using RegisterCallback = engine::Delegate<void(IService&)>;

  // Appends the service, maps its exact type to it, runs the callbacks waiting for that type
  // and returns its index. A second live service of the same exact type is refused by
  // throwing (program misuse: it ends the running queue).
  int Register(IService& service) override;
  // Empties the service's slot (indices never shift); false when it was not registered.
  bool Deregister(IService& service) override;
  // Registration index, or -1.
  [[nodiscard]] int GetServiceIndex(const IService& service) const override;

  // The service registered under exactly T, or null; throwError changes nothing.
  template <class T>
  [[nodiscard]] T* GetService(bool throwError = false) const {
    (void)throwError;
    return dynamic_cast<T*>(Find(typeid(T)));
  }
  // The service at a registration index, or null for an index outside the list or an empty
  // slot; asking for another type than the one there logs an error and yields null.
  template <class T>
  [[nodiscard]] T* GetService(int serviceIndex, bool throwError = false) const {
    (void)throwError;
    IService* service = At(serviceIndex);
    if (!service) return nullptr;
    auto* typed = dynamic_cast<T*>(service);
    if (!typed) LogWrongType(serviceIndex, typeid(T));
    return typed;
  }
  // Index of the first service that is a T or derives from it, or -1.
  template <class T>
  [[nodiscard]] int GetServiceIndex() const {
    for (std::size_t i = 0; i < services.size(); ++i)
      if (dynamic_cast<T*>(services[i].Get())) return static_cast<int>(i);
    return -1;
  }
  template <class T>
  [[nodiscard]] bool HasServiceRegistered() const {
    return Find(typeid(T)) != nullptr;
  }
  // Runs the callback now when a T is registered, otherwise once when one is.
  template <class T>
  void RequestCallbackOnRegisterService(RegisterCallback callback) {
    RequestCallback(typeid(T), std::move(callback));
  }

 private:
  [[nodiscard]] IService* Find(const std::type_info& type) const;
  [[nodiscard]] IService* At(int serviceIndex) const;
  void RequestCallback(const std::type_info& type, RegisterCallback callback);
  static void LogWrongType(int serviceIndex, const std::type_info& asked);

  std::vector<Utility::InterfaceRef<IService>> services;
  std::unordered_map<std::type_index, Utility::InterfaceRef<IService>> typeServiceDict;
  std::unordered_map<std::type_index, std::vector<RegisterCallback>> callbackRequests;
};

}  // namespace Tarnwick::Services
