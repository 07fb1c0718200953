/*
 * Starts services as a chain driven by their own finished events instead of a loop. InitAll starts
 * the first, and OnChainedServiceFinished, subscribed to each service as it starts, moves the
 * index on and starts the next until the list ends. Init starts a single service with a listener
 * that only passes the result on.
 */
#include "framework/services/NeedInitServiceQueue.h"

#include "engine/core/Node.h"
#include "framework/logging/Dbg.h"

namespace Tarnwick::ServiceLoader {

void NeedInitServiceQueue::InitAll() {
  if (services.empty()) return;
  currentServiceIndex = 0;
  if (!StartService(0, InitEvent::Listener(this, &NeedInitServiceQueue::OnChainedServiceFinished)))
    OnChainedServiceFinished(nullptr, false);
}

void NeedInitServiceQueue::OnChainedServiceFinished(INeedInitService* service, bool success) {
  // Advanced before the event, so its listeners already see the next index. With two services it
  // goes from 0 to 1, which starts the second, then to 2, which ends the chain.
  ++currentServiceIndex;
  singleServiceInitFinished.Invoke(service, success);
  const auto index = static_cast<std::size_t>(currentServiceIndex);
  if (index < services.size()) {
    // A missing service counts as one that failed, so the chain goes on past it.
    if (!StartService(index, InitEvent::Listener(this, &NeedInitServiceQueue::OnChainedServiceFinished)))
      OnChainedServiceFinished(nullptr, false);
    return;
  }
  // Listeners hear of the end before any service gets its AfterAllInitialized call.
  initializationFinished.Invoke(nullptr, true);
  for (const auto& each : services)
    if (each) each->AfterAllInitialized();
}

void NeedInitServiceQueue::OnSingleServiceFinished(INeedInitService* service, bool success) {
  singleServiceInitFinished.Invoke(service, success);
}

void NeedInitServiceQueue::Init(const std::string& serviceName) {
  for (std::size_t i = 0; i < services.size(); ++i) {
    if (services[i] && services[i]->Name() == serviceName) {
      StartService(i, InitEvent::Listener(this, &NeedInitServiceQueue::OnSingleServiceFinished));
      return;
    }
  }
}

void NeedInitServiceQueue::Init(int serviceIndex) {
  if (serviceIndex < 0 || static_cast<std::size_t>(serviceIndex) >= services.size()) return;
  StartService(static_cast<std::size_t>(serviceIndex),
               InitEvent::Listener(this, &NeedInitServiceQueue::OnSingleServiceFinished));
}

bool NeedInitServiceQueue::StartService(std::size_t index, InitEvent::Listener listener) {
  AbstractNeedInitService* service = services[index].Get();
  if (!service) {
    Dbg::LogErrorFormat("Service {0} of the queue '{1}' is missing", index, node().name());
    return false;
  }
  // Subscribed before the routine starts, since a finish raised earlier than the subscription
  // would be missed and the chain would stop there.
  service->AddInitFinishedListener(std::move(listener));
  StartRoutine(service->InitServiceRoutine());
  return true;
}

}  // namespace Tarnwick::ServiceLoader
