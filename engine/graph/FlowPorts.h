#pragma once
// Flow ports. A FlowInPort runs its handler with the arriving FlowSignal. FlowOutPort::Fire
// runs every connected input, in connection order, and returns only when everything
// downstream has run (up to the next node that waits), so work a node does after firing
// happens after the downstream work. Firing allocates nothing.
// A flow that loops back into itself synchronously is stopped, with one error, once its
// nested calls fill three quarters of the main thread's stack, instead of overflowing it.
#include <cstdint>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/graph/FlowSignal.h"
#include "engine/graph/Port.h"

namespace engine::graph {

namespace detail {
extern const std::uintptr_t flowStackFloor;
extern int flowDepth;  // nested Fire calls on the main thread
}

class FlowInPort final : public Port {
 public:
  using Handler = Delegate<void(FlowSignal)>;

  FlowInPort(GraphNode& node, std::string name, std::string id, Handler handler);

  [[nodiscard]] bool IsConnected() const override { return sourceCount_ > 0; }
  // Runs the handler, as an arriving flow does.
  void Call(FlowSignal signal) const {
    if (handler_) handler_(signal);
  }

 private:
  friend class FlowOutPort;
  Handler handler_;
  int sourceCount_ = 0;
};

class FlowOutPort final : public Port {
 public:
  FlowOutPort(GraphNode& node, std::string name, std::string id);

  [[nodiscard]] bool IsConnected() const override { return !targets_.empty(); }
  void Fire(FlowSignal signal) const {
    if (targets_.empty()) return;
    if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < detail::flowStackFloor) return StopDeepFlow();
    ++signal.hops;
    ++detail::flowDepth;  // counted down after the calls, so a loop fills the stack and is caught
    for (std::size_t i = 0, last = targets_.size() - 1; i < last; ++i) targets_[i]->Call(signal);
    lastHandler_(signal);
    --detail::flowDepth;
  }
  // False when this input is already connected to this output.
  bool ConnectTo(FlowInPort& input);
  [[nodiscard]] const std::vector<FlowInPort*>& Targets() const { return targets_; }

 private:
  void StopDeepFlow() const;
  // The last target's handler, kept here so the common hop reads no other port.
  static void Ignore(FlowSignal) {}
  FlowInPort::Handler lastHandler_ = &Ignore;
  std::vector<FlowInPort*> targets_;
};

}  // namespace engine::graph
