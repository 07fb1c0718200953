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
    if (targets_.size() > 1) FireAllButLast(signal);
    lastHandler_(signal);
    asm volatile("");  // not a tail call: a loop must fill the stack to be caught
  }
  // False when this input is already connected to this output.
  bool ConnectTo(FlowInPort& input);
  [[nodiscard]] const std::vector<FlowInPort*>& Targets() const { return targets_; }

 private:
  void StopDeepFlow() const;
  // Kept out of line so the common hop, with one target, saves few registers.
  void FireAllButLast(FlowSignal signal) const;
  // The last target's handler, kept here so the common hop reads no other port.
  static void Ignore(FlowSignal) {}
  FlowInPort::Handler lastHandler_ = &Ignore;
  std::vector<FlowInPort*> targets_;
};

}  // namespace engine::graph
