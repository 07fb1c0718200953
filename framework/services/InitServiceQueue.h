#pragma once
// InitServiceQueue: an ordered list of services started one after the other, each registered
// with the ServiceLocator after it started. Its BusyCounter holds the queue busy while it
// runs and while any of its services is busy; initializationFinished is raised each time the
// count returns to 0. With autoInitializeOnStart it starts its services at once in its first
// frame (Start); otherwise its owner runs it, at once or as a routine.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/services/AbstractNeedInitService.h"
#include "framework/services/AsyncProgressReporter.h"
#include "framework/services/BusyCounter.h"

namespace Tarnwick::ServiceLoader {

class InitServiceQueue : public engine::Component {
 public:
  using FinishedListener = engine::Event<>::Listener;

  InitServiceQueue();

  [[nodiscard]] bool IsBusy() const { return _busyCounter->IsBusy(); }
  [[nodiscard]] bool IsWaitingForUserInput() const;

  // Starts every service within the call: InitService, registration and progress per
  // service in list order, then AfterAllInitialized on each. initializationFinished is
  // raised before the call returns unless a service stays busy. onInitFinished, when given,
  // becomes a lasting listener of initializationFinished.
  void InitializeServices(FinishedListener onInitFinished = {});
  // The same over frames: each service's InitServiceRoutine runs to its end before the
  // service is registered, then one frame passes before the next service.
  engine::Routine InitializeServicesRoutine(FinishedListener onInitFinished = {});

  bool autoInitializeOnStart = true;
  engine::Event<> initializationFinished{"InitServiceQueue.initializationFinished"};
  std::vector<engine::Ref<AbstractNeedInitService>> services;
  std::shared_ptr<Services::AsyncProgressReporter> progressReporter;

 protected:
  void Start() override;

 private:
  // Steps shared by both variants: the listener, the sub-reporter, and holding the queue busy.
  std::shared_ptr<Services::AsyncProgressReporter> BeginRun(FinishedListener onInitFinished);
  void EndRun(const std::shared_ptr<Services::AsyncProgressReporter>& subReporter);
  // The service at index i, or null with an error line when its slot is empty or destroyed.
  AbstractNeedInitService* ServiceAt(std::size_t i) const;
  void RegisterWithLocator(AbstractNeedInitService& service) const;

  std::shared_ptr<BusyCounter> _busyCounter;
};

}  // namespace Tarnwick::ServiceLoader
