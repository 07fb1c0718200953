/*
 * Starts a list of services in order, either within one call or spread over frames. Both variants
 * are framed by BeginRun and EndRun, which hold one count of their own on the busy counter, so a
 * service that turns busy and idle again halfway cannot raise the finished event early. In
 * between, each service gets the counter, starts, and is registered with the locator.
 */
#include "framework/services/InitServiceQueue.h"

#include <algorithm>

#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"

namespace Tarnwick::ServiceLoader {

InitServiceQueue::InitServiceQueue() {
  // Services keep the counter; once the queue is gone a late clear of their flag raises nothing.
  engine::Ref<InitServiceQueue> self(this);
  _busyCounter = std::make_shared<BusyCounter>(engine::Delegate<void()>::Keyed(this, [self] {
    if (self) self->initializationFinished.Invoke();
  }));
}

void InitServiceQueue::Start() {
  if (autoInitializeOnStart) InitializeServices();
}

bool InitServiceQueue::IsWaitingForUserInput() const {
  return std::any_of(services.begin(), services.end(),
                     [](const auto& service) { return service && service->isWaitingForUserInput; });
}

std::shared_ptr<Services::AsyncProgressReporter> InitServiceQueue::BeginRun(FinishedListener onInitFinished) {
  if (onInitFinished) initializationFinished.AddListener(std::move(onInitFinished));
  auto subReporter = progressReporter
                         ? progressReporter->CreateSubReporterForList(static_cast<int>(services.size()))
                         : nullptr;
  // The run's own count: a service going busy and idle moves it from 1 to 2 and back to 1, never
  // to 0.
  _busyCounter->IncBusyCounter();
  return subReporter;
}

void InitServiceQueue::EndRun(const std::shared_ptr<Services::AsyncProgressReporter>& subReporter) {
  if (subReporter) subReporter->ReportListFinished();
  // This comes before the decrement, so a service that turns busy in AfterAllInitialized still
  // delays the finished event until it clears its flag.
  for (std::size_t i = 0; i < services.size(); ++i)
    if (auto* service = ServiceAt(i)) service->AfterAllInitialized();
  _busyCounter->DecBusyCounter();
}

void InitServiceQueue::InitializeServices(FinishedListener onInitFinished) {
  const auto subReporter = BeginRun(std::move(onInitFinished));
  for (std::size_t i = 0; i < services.size(); ++i) {
    if (auto* service = ServiceAt(i)) {
      // The counter has to be set before the start, or a busy flag raised inside InitService would
      // not be counted.
      service->SetBusyCounter(_busyCounter);
      service->InitService();
      RegisterWithLocator(*service);
    }
    // An empty slot advances the progress too, so with three slots the steps stay at thirds.
    if (subReporter) subReporter->NextListElement(false);
  }
  EndRun(subReporter);
}

engine::Routine InitServiceQueue::InitializeServicesRoutine(FinishedListener onInitFinished) {
  const engine::Ref<InitServiceQueue> self(this);
  const auto subReporter = BeginRun(std::move(onInitFinished));
  for (std::size_t i = 0; i < services.size(); ++i) {
    if (auto* service = ServiceAt(i)) {
      const engine::Ref<AbstractNeedInitService> alive(service);
      service->SetBusyCounter(_busyCounter);
      co_await service->InitServiceRoutine();
      // The queue may be destroyed while the routine is suspended, so no member may be touched
      // after a co_await until this check. The service can vanish separately, which skips only its
      // registration.
      if (!self) co_return;
      if (alive) RegisterWithLocator(*service);
    }
    if (subReporter) subReporter->NextListElement(false);
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  EndRun(subReporter);
}

AbstractNeedInitService* InitServiceQueue::ServiceAt(std::size_t i) const {
  if (AbstractNeedInitService* service = i < services.size() ? services[i].Get() : nullptr) return service;
  Dbg::LogErrorFormat("Service {0} of the queue '{1}' is missing", i, node().name());
  return nullptr;
}

void InitServiceQueue::RegisterWithLocator(AbstractNeedInitService& service) const {
  // Without a locator the service has still been started but stays unregistered.
  if (auto* locator = Services::ServiceLocator::Instance()) locator->Register(service);
}

}  // namespace Tarnwick::ServiceLoader
