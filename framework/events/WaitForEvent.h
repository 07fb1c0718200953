#pragma once
// WaitForEvent: a wait object for routines that counts events. The engine checks it once per
// frame (frame step 5); the routine goes on at the first check that finds at least one event
// since the previous check, and EventCount() tells how many. Yield() hands the same object
// to the engine again with its counters as they are.
// WaitForEngineEvent: the same, counting the raises of an engine event it listens to until
// Clear() or the next Attach().
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Tarnwick::Utility {

class WaitForEvent : public engine::CustomYieldInstruction {
 public:
  // Counts one event; meant as a listener.
  void EventHandler() { ++curEvent; }
  bool keepWaiting() override;
  [[nodiscard]] int EventCount() const { return eventCount; }
  virtual void Clear();
  WaitForEvent& Yield() { return *this; }

 protected:
  int lastEvent = 0;
  int curEvent = 0;
  int eventCount = 0;
};

class WaitForEngineEvent : public WaitForEvent {
 public:
  WaitForEngineEvent();
  explicit WaitForEngineEvent(engine::Event<>* triggerEvent);
  WaitForEngineEvent(const WaitForEngineEvent&) = delete;
  WaitForEngineEvent& operator=(const WaitForEngineEvent&) = delete;

  // Clears, then listens to the event when one is given.
  void Attach(engine::Event<>* triggerEvent);
  // Stops listening, forgets the event and zeroes the counters.
  void Clear() override;
  WaitForEngineEvent& Yield() { return *this; }

 private:
  engine::Event<>* triggerEvent = nullptr;
  // The listener reaches this object only while it lives: a wait that ends with its routine
  // without Clear() leaves a listener that does nothing.
  std::shared_ptr<WaitForEngineEvent*> self;
  engine::Event<>::Listener listener;
};

}  // namespace Tarnwick::Utility
