#pragma once
// EventSystemStaticBase<T>: one process-wide event system per kind T, made on first use and
// reached through static operations. SendImmediateEvent handles an event at once, ahead of
// anything queued, leaving the queue as it is. (The kind holds its system rather than being
// one: C++ forbids statics named like the instance operations of a base.)
#include "framework/events/EventSystemBase.h"

namespace Roadmoor {

template <class T>
class EventSystemStaticBase {
 public:
  static IEventSystem& instance() {
    static EventSystemBase system;
    return system;
  }

  static void RegisterAction(const std::string& evt, EventCallback callback) {
    instance().RegisterAction(evt, std::move(callback));
  }
  static void Deregister(const std::string& evt, const EventCallback& callback) {
    instance().Deregister(evt, callback);
  }
  static void SendEvent(const std::string& evt) { instance().SendEvent(evt); }
  static void SendImmediateEvent(const std::string& evt) { instance().ProcessEvent(evt); }
  static void ProcessEvents() { instance().ProcessEvents(); }
  static void Reset() { instance().Reset(); }
};

}  // namespace Roadmoor
