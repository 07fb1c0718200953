#include "engine/graph/FlowPorts.h"

#include <fmt/format.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/graph/GraphNode.h"

namespace engine::graph {
namespace {

// How deep a synchronous flow may go: half the stack, whatever each hop's frames cost.
std::uintptr_t StackBudget() {
  static const std::uintptr_t budget = [] {
    rlimit limit{};
    constexpr std::uintptr_t fallback = 8u << 20;
    const bool known = getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
    return std::min<std::uintptr_t>(known ? limit.rlim_cur : fallback, 256u << 20) / 2;
  }();
  return budget;
}

int flowDepth = 0;               // nested Fire calls on the main thread
std::uintptr_t flowBase = 0;     // stack address of the outermost one

struct DepthScope {
  DepthScope() { ++flowDepth; }
  ~DepthScope() { --flowDepth; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;
};

bool StackIsFull() {
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  if (flowDepth == 0) {
    flowBase = here;
    return false;
  }
  return flowBase > here && flowBase - here > StackBudget();
}

}  // namespace

FlowInPort::FlowInPort(GraphNode& node, std::string name, std::string id, Handler handler)
    : Port(node, std::move(name), std::move(id), PortKind::FlowIn), handler_(std::move(handler)) {}

void FlowInPort::Call(FlowSignal signal) const {
  if (handler_) handler_(signal);
}

FlowOutPort::FlowOutPort(GraphNode& node, std::string name, std::string id)
    : Port(node, std::move(name), std::move(id), PortKind::FlowOut) {}

void FlowOutPort::Fire(FlowSignal signal) const {
  if (targets_.empty()) return;
  if (StackIsFull()) {
    Log::Error(fmt::format("[Graph] flow stopped at output '{}' of node {} ({}) after {} nested calls: the graph "
                           "loops back into itself",
                           Name(), Node().ID(), Node().Title(), flowDepth));
    return;
  }
  const DepthScope scope;
  ++signal.hops;
  for (const FlowInPort* target : targets_) target->Call(signal);
}

bool FlowOutPort::ConnectTo(FlowInPort& input) {
  if (std::find(targets_.begin(), targets_.end(), &input) != targets_.end()) return false;
  targets_.push_back(&input);
  ++input.sourceCount_;
  return true;
}

}  // namespace engine::graph
