#pragma once
// BusyCounter: how many services of one queue are busy. The callback runs when the count
// drops from 1 to 0 (the queue's initializationFinished).
#include "engine/core/Delegate.h"

namespace Tarnwick::ServiceLoader {

class BusyCounter {
 public:
  explicit BusyCounter(engine::Delegate<void()> callbackWhenDecreasingToNonBusy = {})
      : _callbackWhenDecreasingToNonBusy(std::move(callbackWhenDecreasingToNonBusy)) {}

  [[nodiscard]] bool IsBusy() const { return busyCounter > 0; }
  [[nodiscard]] int busyCount() const { return busyCounter; }

  void IncBusyCounter() { ++busyCounter; }
  void DecBusyCounter() {
    --busyCounter;
    if (busyCounter == 0 && _callbackWhenDecreasingToNonBusy) _callbackWhenDecreasingToNonBusy();
  }

 private:
  int busyCounter = 0;
  engine::Delegate<void()> _callbackWhenDecreasingToNonBusy;
};

}  // namespace Tarnwick::ServiceLoader
