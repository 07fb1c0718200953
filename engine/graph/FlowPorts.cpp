/*
 * Sets the stack limit that Fire checks and wires outputs to inputs. ConnectTo keeps the targets
 * in order and caches the newest one's handler, so Fire runs the earlier targets through
 * FireAllButLast and then calls the cached handler last.
 */
#include "engine/graph/FlowPorts.h"

#include <fmt/format.h>

#include <pthread.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/graph/GraphNode.h"

namespace engine::graph {
namespace {

// The lowest stack address a flow may reach on the main thread: a quarter of the stack (at
// least 64 KB) stays free for the log line and the way back.
std::uintptr_t MainStackFloor() {
  pthread_attr_t attr;
  // A floor of 0 turns the check off, since no address is below it. On success, an 8 MB stack
  // gives low + 2 MB.
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
  void* low = nullptr;
  std::size_t size = 0;
  const bool known = pthread_attr_getstack(&attr, &low, &size) == 0;
  pthread_attr_destroy(&attr);
  if (!known) return 0;
  return reinterpret_cast<std::uintptr_t>(low) + std::max<std::size_t>(size / 4, 64u << 10);
}

}  // namespace

const std::uintptr_t detail::flowStackFloor = MainStackFloor();

FlowInPort::FlowInPort(GraphNode& node, std::string name, std::string id, Handler handler)
    : Port(node, std::move(name), std::move(id), PortKind::FlowIn), handler_(std::move(handler)) {}

FlowOutPort::FlowOutPort(GraphNode& node, std::string name, std::string id)
    : Port(node, std::move(name), std::move(id), PortKind::FlowOut) {}

void FlowOutPort::FireAllButLast(FlowSignal signal) const {
  // With no targets the unsigned subtraction would wrap; Fire comes here only with two or more.
  for (std::size_t i = 0, last = targets_.size() - 1; i < last; ++i) targets_[i]->Call(signal);
}

void FlowOutPort::StopDeepFlow() const {
  Log::Error(fmt::format("[Graph] flow stopped at output '{}' of node {} ({}): the stack is nearly full, the graph "
                         "loops back into itself",
                         Name(), Node().ID(), Node().Title()));
}

bool FlowOutPort::ConnectTo(FlowInPort& input) {
  if (std::find(targets_.begin(), targets_.end(), &input) != targets_.end()) return false;
  targets_.push_back(&input);
  // An input without a handler gets Ignore, so Fire can call lastHandler_ without testing it.
  lastHandler_ = input.handler_ ? input.handler_ : FlowInPort::Handler(&Ignore);
  ++input.sourceCount_;
  return true;
}

}  // namespace engine::graph
