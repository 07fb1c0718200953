/*
 * Keeps services both in a list by index and in a lookup by exact type. Register fills the two and
 * then runs the callbacks that were waiting for the type, while RequestCallback runs its callback
 * at once if the service is already there. Deregister empties the slot instead of removing it, so
 * the indices of the others stay valid.
 */
#include "framework/services/ServiceLocator.h"

#include <stdexcept>

#include "framework/logging/Dbg.h"
#include "framework/updates/TypeName.h"

namespace Tarnwick::Services {

int ServiceLocator::Register(IService& service) {
  // Gives the concrete class even through the IService reference, so looking up a base class does
  // not find the service.
  const std::type_index type(typeid(service));
  if (Find(typeid(service)))
    throw std::logic_error("A service of type " + Utility::FullTypeName(typeid(service)) +
                           " is already registered");
  services.emplace_back(&service);
  typeServiceDict[type] = &service;
  // Taken before the callbacks run, because one of them may register another service and lengthen
  // the list.
  const int index = static_cast<int>(services.size()) - 1;

  // Each callback leaves the waiting list before it runs, so a failing one leaves only those
  // behind it waiting and none ever runs twice.
  if (auto it = callbackRequests.find(type); it != callbackRequests.end()) {
    while (!it->second.empty()) {
      RegisterCallback callback = std::move(it->second.front());
      it->second.erase(it->second.begin());
      callback(service);
      // The callback may have changed the map, for example by requesting another type, so the old
      // iterator is not reused.
      it = callbackRequests.find(type);
      if (it == callbackRequests.end()) break;
    }
    if (it != callbackRequests.end()) callbackRequests.erase(it);
  }
  return index;
}

bool ServiceLocator::Deregister(IService& service) {
  const int index = GetServiceIndex(service);
  if (index < 0) return false;
  services[static_cast<std::size_t>(index)] = nullptr;
  // The lookup may by now hold another service of the same type, whose entry has to stay.
  if (auto it = typeServiceDict.find(typeid(service));
      it != typeServiceDict.end() && it->second.Refers(&service))
    typeServiceDict.erase(it);
  return true;
}

int ServiceLocator::GetServiceIndex(const IService& service) const {
  for (std::size_t i = 0; i < services.size(); ++i)
    if (services[i].Refers(&service)) return static_cast<int>(i);
  return -1;
}

IService* ServiceLocator::Find(const std::type_info& type) const {
  auto it = typeServiceDict.find(type);
  return it == typeServiceDict.end() ? nullptr : it->second.Get();
}

IService* ServiceLocator::At(int serviceIndex) const {
  if (serviceIndex < 0 || static_cast<std::size_t>(serviceIndex) >= services.size()) return nullptr;
  return services[static_cast<std::size_t>(serviceIndex)].Get();
}

void ServiceLocator::RequestCallback(const std::type_info& type, RegisterCallback callback) {
  if (IService* service = Find(type)) {
    callback(*service);
    return;
  }
  callbackRequests[type].push_back(std::move(callback));
}

void ServiceLocator::LogWrongType(int serviceIndex, const std::type_info& asked) {
  Dbg::LogError("The service at index " + std::to_string(serviceIndex) + " is not a " +
                Utility::FullTypeName(asked));
}

}  // namespace Tarnwick::Services
