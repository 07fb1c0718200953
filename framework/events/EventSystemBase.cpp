#include "framework/events/EventSystemBase.h"

#include "framework/logging/Dbg.h"

namespace Roadmoor {

void EventSystemBase::Reset() {
  actions.clear();
  actionEvents.clear();
  head = 0;
}

void EventSystemBase::Deregister(const std::string& evt, const EventCallback& callback) {
  if (auto it = actions.find(evt); it != actions.end()) it->second->callbacks.Remove(callback);
}

void EventSystemBase::ProcessEvents() {
  std::size_t handled = 0;
  while (head < actionEvents.size()) {
    const auto entry = std::move(actionEvents[head++]);
    entry->callbacks.Invoke(entry->name);
    if (++handled == DRAIN_WARNING_COUNT + 1)
      Tarnwick::Dbg::LogErrorFormat("More than {0} events handled in one drain, the last '{1}'",
                                    DRAIN_WARNING_COUNT, entry->name);
  }
  actionEvents.clear();
  head = 0;
}

void EventSystemBase::ProcessEvent(const std::string& evt) {
  if (auto it = actions.find(evt); it != actions.end()) {
    const auto entry = it->second;  // a callback may Reset the system
    entry->callbacks.Invoke(entry->name);
  }
}

void EventSystemBase::RegisterAction(const std::string& evt, EventCallback callback) {
  Entry(evt)->callbacks.Add(std::move(callback));
}

void EventSystemBase::SendEvent(const std::string& evt) { actionEvents.push_back(Entry(evt)); }

std::shared_ptr<EventSystemBase::Handler>& EventSystemBase::Entry(const std::string& evt) {
  auto& entry = actions[evt];
  if (!entry) entry = std::make_shared<Handler>(Handler{evt, {}});
  return entry;
}

}  // namespace Roadmoor
