#pragma once
// NeedInitServiceQueue: a chained queue. Each service's InitServiceRoutine runs as a routine
// on this component and the next one starts when the previous raises its initFinished;
// singleServiceInitFinished is raised for each, then initializationFinished (no service,
// success) and AfterAllInitialized on every service. It neither registers services with the
// locator nor counts busy services. The listeners it adds to the services stay.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/services/AbstractNeedInitService.h"

namespace Tarnwick::ServiceLoader {

class AbstractNeedInitQueue : public engine::Component {
 public:
  virtual void AddInitFinishedListener(InitEvent::Listener listener) = 0;
  virtual void Init(const std::string& serviceName) = 0;
  virtual void Init(int serviceIndex) = 0;
  virtual void InitAll() = 0;
};

class NeedInitServiceQueue : public AbstractNeedInitQueue {
 public:
  void AddInitFinishedListener(InitEvent::Listener listener) override {
    initializationFinished.AddListener(std::move(listener));
  }
  // Starts one service by name (the first that has it); nothing when none has.
  void Init(const std::string& serviceName) override;
  // Starts the service at the index; nothing outside the list.
  void Init(int serviceIndex) override;
  // Starts the chain at the first service; nothing for an empty list.
  void InitAll() override;

  [[nodiscard]] const std::vector<engine::Ref<AbstractNeedInitService>>& Services() const { return services; }

  InitEvent initializationFinished{"NeedInitServiceQueue.initializationFinished"};
  InitEvent singleServiceInitFinished{"NeedInitServiceQueue.singleServiceInitFinished"};
  std::vector<engine::Ref<AbstractNeedInitService>> services;
  int currentServiceIndex = 0;

 private:
  void OnChainedServiceFinished(INeedInitService* service, bool success);
  void OnSingleServiceFinished(INeedInitService* service, bool success);
  // Subscribes the listener to the service at index and starts its routine; false when the
  // slot is empty or destroyed (logged).
  bool StartService(std::size_t index, InitEvent::Listener listener);
};

}  // namespace Tarnwick::ServiceLoader
