#include "framework/events/EventSystemBase.h"

#include "framework/logging/Dbg.h"

namespace Roadmoor {

void EventSystemBase::Reset() {
  actions.clear();
  actionEvents.clear();
}

void EventSystemBase::Deregister(const std::string& evt, const EventCallback& callback) {
  if (auto it = actions.find(evt); it != actions.end()) it->second.Remove(callback);
}

void EventSystemBase::ProcessEvents() {
  std::size_t handled = 0;
  while (!actionEvents.empty()) {
    const std::string evt = std::move(actionEvents.front());
    actionEvents.pop_front();
    ProcessEvent(evt);
    if (++handled == DRAIN_WARNING_COUNT + 1)
      Tarnwick::Dbg::LogErrorFormat("More than {0} events handled in one drain, the last '{1}'", DRAIN_WARNING_COUNT,
                                    evt);
  }
}

void EventSystemBase::ProcessEvent(const std::string& evt) {
  if (auto it = actions.find(evt); it != actions.end()) it->second.Invoke(evt);
}

void EventSystemBase::RegisterAction(const std::string& evt, EventCallback callback) {
  actions[evt].Add(std::move(callback));
}

void EventSystemBase::SendEvent(const std::string& evt) { actionEvents.push_back(evt); }

}  // namespace Roadmoor
