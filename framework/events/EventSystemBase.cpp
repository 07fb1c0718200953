/*
 * Queues pointers to map entries and runs their callbacks when drained. Sending, registering and
 * draining share one map, so an entry must outlive each pointer to it; Reset therefore drops the
 * queue and lastFound together with the map.
 */
#include "framework/events/EventSystemBase.h"

#include "framework/logging/Dbg.h"

namespace Roadmoor {

class EventSystemBase::CallScope {
 public:
  explicit CallScope(EventSystemBase& system) : system_(system) { ++system_.calls; }
  ~CallScope() {
    if (--system_.calls == 0) system_.retired.clear();
  }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  EventSystemBase& system_;
};

void EventSystemBase::Reset() {
  if (calls > 0) {
    // Moving the map keeps its entries at their addresses, so a handler that calls Reset can still
    // return into its own entry.
    retired.push_back(std::move(actions));
    actions = Actions();
  } else {
    actions.clear();
  }
  lastFound = nullptr;
  actionEvents.clear();
  head = 0;
}

EventSystemBase::Entry& EventSystemBase::EntryFor(const std::string& evt) {
  if (!lastFound || lastFound->first != evt) lastFound = &*actions.try_emplace(evt).first;
  return *lastFound;
}

void EventSystemBase::Deregister(const std::string& evt, const EventCallback& callback) {
  if (lastFound && lastFound->first == evt) {
    lastFound->second.Remove(callback);
  } else if (auto it = actions.find(evt); it != actions.end()) {
    lastFound = &*it;
    it->second.Remove(callback);
  }
}

void EventSystemBase::ProcessEvents() {
  const CallScope scope(*this);
  std::size_t handled = 0;
  while (head < actionEvents.size()) {
    // The head moves on before the call, so a throwing event is not handled twice. Indexing also
    // survives a handler's SendEvent reallocating the vector.
    Entry& entry = *actionEvents[head++];
    lastFound = &entry;
    entry.second.Invoke(entry.first);
    // Equality, not greater-than, makes this log once, at event 100001.
    if (++handled == DRAIN_WARNING_COUNT + 1)
      Tarnwick::Dbg::LogErrorFormat("More than {0} events handled in one drain, the last '{1}'",
                                    DRAIN_WARNING_COUNT, entry.first);
  }
  actionEvents.clear();
  head = 0;
}

void EventSystemBase::ProcessEvent(const std::string& evt) {
  // Uses find, so an unknown name adds no entry.
  if (auto it = actions.find(evt); it != actions.end()) {
    const CallScope scope(*this);
    it->second.Invoke(it->first);
  }
}

void EventSystemBase::RegisterAction(const std::string& evt, EventCallback callback) {
  EntryFor(evt).second.Add(std::move(callback));
}

// Senders seldom repeat a name back to back: straight to the map.
void EventSystemBase::SendEvent(const std::string& evt) { actionEvents.push_back(&*actions.try_emplace(evt).first); }

}  // namespace Roadmoor
