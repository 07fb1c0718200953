#pragma once
// Event: an ordered listener list with the snapshot rule of DelegateList. An exception
// escaping a listener is logged with the event's source and the next listener runs.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

namespace engine {

template <class... A>
class Event {
 public:
  using Listener = Delegate<void(A...)>;

  Event() = default;
  explicit Event(std::string source) : source_(std::move(source)) {}

  void AddListener(Listener listener) { listeners_.Add(std::move(listener)); }
  void RemoveListener(const Listener& listener) { listeners_.Remove(listener); }
  void RemoveAllListeners() { listeners_.Clear(); }
  [[nodiscard]] std::size_t ListenerCount() const { return listeners_.size(); }

  Event& operator+=(Listener listener) { AddListener(std::move(listener)); return *this; }
  Event& operator-=(const Listener& listener) { RemoveListener(listener); return *this; }

  void Invoke(A... args) const {
    listeners_.InvokeEach([this] { LogCurrentException(source_.empty() ? "event listener" : source_); }, args...);
  }

 private:
  DelegateList<void(A...)> listeners_;
  std::string source_;
};

}  // namespace engine
