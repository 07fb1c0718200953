#pragma once
// AbstractNeedInitService: base of every long-lived service. A start-up queue hands it the
// queue's BusyCounter, starts it (InitService at once, or InitServiceRoutine over frames),
// registers it with the ServiceLocator and, once the whole queue has started, calls
// AfterAllInitialized. While IsBusy is set the queue is busy, also long after start-up.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/services/BusyCounter.h"
#include "framework/services/IService.h"

namespace Tarnwick::ServiceLoader {

class INeedInitService;

// Raised with the service that finished starting and whether it succeeded (null for a
// chained queue's own end).
class InitEvent : public engine::Event<INeedInitService*, bool> {
 public:
  using Event::Event;
};

class INeedInitService {
 public:
  virtual ~INeedInitService() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
  virtual engine::Routine InitServiceRoutine() = 0;
  virtual void AfterAllInitialized() = 0;
  virtual void Close() = 0;
  virtual void AddInitFinishedListener(InitEvent::Listener listener) = 0;
};

class AbstractNeedInitService : public engine::Component, public INeedInitService, public IService {
 public:
  // The name a chained queue finds the service by.
  [[nodiscard]] std::string Name() const override = 0;
  virtual void InitService() = 0;
  void Close() override = 0;
  // Default: waits for the end of the frame, runs InitService, waits one frame, then raises
  // initFinished with success.
  engine::Routine InitServiceRoutine() override;
  void AddInitFinishedListener(InitEvent::Listener listener) override {
    initFinished.AddListener(std::move(listener));
  }
  void AfterAllInitialized() override {}

  [[nodiscard]] bool IsBusy() const { return isBusy; }
  // Drives the queue's busy counter on a change and logs every write, changed or not.
  void SetIsBusy(bool value);

  // Set by the queue that starts the service.
  void SetBusyCounter(std::shared_ptr<BusyCounter> counter) { busyCounter = std::move(counter); }

  // Set while a prompt waits for the player's answer; the service sets and clears it.
  bool isWaitingForUserInput = false;
  InitEvent initFinished{"InitEvent"};

 private:
  std::shared_ptr<BusyCounter> busyCounter;
  // The counter this service's busy phase was counted on, so clearing the flag undoes
  // exactly that count even when no counter, or another one, was set when it began.
  std::shared_ptr<BusyCounter> countedOn;
  bool isBusy = false;
};

}  // namespace Tarnwick::ServiceLoader
