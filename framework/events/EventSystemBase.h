#pragma once
// EventSystemBase: a first-in, first-out queue of event names with one combined handler per
// exact (case-sensitive) name, drained by its owner. Sending only queues; ProcessEvents
// handles the queue until it is empty, including events sent by handlers during the drain.
// A handler's callbacks run in registration order with the snapshot rule: a change made
// while it runs takes effect from the next event of that name. An event without a handler
// is dropped silently. A callback that throws ends the drain (the event it was handling is
// gone, the rest stays queued).
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"

namespace Roadmoor {

using EventCallback = engine::Delegate<void(const std::string&)>;

class IEventSystem {
 public:
  virtual ~IEventSystem() = default;
  virtual void Reset() = 0;
  virtual void Deregister(const std::string& evt, const EventCallback& callback) = 0;
  virtual void ProcessEvents() = 0;
  virtual void ProcessEvent(const std::string& evt) = 0;
  virtual void RegisterAction(const std::string& evt, EventCallback callback) = 0;
  virtual void SendEvent(const std::string& evt) = 0;
};

class EventSystemBase : public IEventSystem {
 public:
  // Forgets every handler and empties the queue.
  void Reset() override;
  // Removes the last registration of the callback; an emptied handler keeps its entry.
  void Deregister(const std::string& evt, const EventCallback& callback) override;
  void ProcessEvents() override;
  void ProcessEvent(const std::string& evt) override;
  void RegisterAction(const std::string& evt, EventCallback callback) override;
  void SendEvent(const std::string& evt) override;

  [[nodiscard]] std::size_t QueuedCount() const { return actionEvents.size() - head; }

  // One drain that handles more events than this logs an error once, so an endless re-send
  // shows in the log.
  static constexpr std::size_t DRAIN_WARNING_COUNT = 100000;

 private:
  // Handlers by name. The queue holds the map's entries themselves (their addresses stay put),
  // so sending copies no text and draining looks nothing up; the entry's key is the name
  // handed to the callbacks. A name sent once keeps its (empty) entry.
  using Actions = std::unordered_map<std::string, engine::DelegateList<void(const std::string&)>>;
  using Entry = Actions::value_type;

  // Counts running drains and handler calls; a Reset during one keeps the old entries until
  // the outermost ends, since the running call still walks its entry and passes its name.
  class CallScope;

  // The entry of that name, made when missing. The entry found last is tried first: a
  // handler mostly deregisters and registers under the name it is handling.
  Entry& EntryFor(const std::string& evt);

  // First in, first out: the next event is at head; emptied once drained, keeping its room.
  std::vector<Entry*> actionEvents;
  std::size_t head = 0;
  Actions actions;
  Entry* lastFound = nullptr;  // in actions, or null
  std::vector<Actions> retired;
  int calls = 0;
};

}  // namespace Roadmoor
