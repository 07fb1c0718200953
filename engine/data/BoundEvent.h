#pragma once
// BoundEvent<A...>: an event whose listeners are partly set in content, as a list of calls
//   [{"target": {"ref": 3, "component": "Roadmoor.Lamp"}, "method": "SetIntensity", "args": [0.5]}]
// on registered methods (see Reflection.h), and partly added in code. Invoke runs the
// content's calls in order, then the code's listeners (snapshot rule of engine::Event).
// A call with "args" passes those values; a call without them passes the event's own
// arguments, so its method must take exactly A... . A target that has been destroyed is
// skipped; an exception escaping a call is logged and the next call runs.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Reflection.h"

namespace engine {

namespace detail {
struct PersistentCall {
  Ref<Object> target;                    // a node or component of the scene
  std::shared_ptr<Asset> asset;          // or a configuration asset
  std::string method;
  Json args;                             // as written in the file, for writing back
  bool passEventArgs = false;            // no "args": the event's own arguments are passed
  std::vector<std::shared_ptr<void>> values;
};
// Reads one call; false (after one error) when it cannot be made.
bool ReadPersistentCall(const Json& json, ReadContext& context, const std::vector<std::type_index>& eventArgs,
                        PersistentCall& call);
Json WritePersistentCall(const PersistentCall& call, WriteContext& context);
void InvokePersistentCall(const PersistentCall& call, void* const* eventArgs);
}  // namespace detail

template <class... A>
class BoundEvent {
 public:
  using Listener = Delegate<void(A...)>;

  void AddListener(Listener listener) { listeners_.AddListener(std::move(listener)); }
  void RemoveListener(const Listener& listener) { listeners_.RemoveListener(listener); }
  // Removes the listeners added in code; the content's calls stay.
  void RemoveAllListeners() { listeners_.RemoveAllListeners(); }
  [[nodiscard]] std::size_t GetPersistentEventCount() const { return calls_.size(); }

  void Invoke(A... args) const {
    void* eventArgs[sizeof...(A) + 1] = {const_cast<void*>(static_cast<const void*>(&args))...};
    for (const auto& call : calls_) detail::InvokePersistentCall(call, eventArgs);
    listeners_.Invoke(args...);
  }

 private:
  friend struct FieldCodec<BoundEvent>;
  std::vector<detail::PersistentCall> calls_;
  Event<A...> listeners_{"bound event listener"};
};

template <class... A>
struct FieldCodec<BoundEvent<A...>> {
  static bool Read(const Json& json, BoundEvent<A...>& value, ReadContext& context) {
    if (!json.is_array()) return context.Expected("an array of {\"target\", \"method\", \"args\"} calls", json);
    static const std::vector<std::type_index> eventArgs{typeid(std::decay_t<A>)...};
    value.calls_.clear();
    bool ok = true;
    // A bad call is skipped alone; the others are kept.
    for (std::size_t i = 0; i < json.size(); ++i) {
      auto at = context.At(i);
      detail::PersistentCall call;
      if (detail::ReadPersistentCall(json[i], context, eventArgs, call)) {
        value.calls_.push_back(std::move(call));
      } else {
        ok = false;
      }
    }
    return ok || !value.calls_.empty();
  }
  static Json Write(const BoundEvent<A...>& value, WriteContext& context) {
    Json out = Json::array();
    for (const auto& call : value.calls_) out.push_back(detail::WritePersistentCall(call, context));
    return out;
  }
};

}  // namespace engine
