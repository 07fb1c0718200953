#pragma once
// FlowSignal: the value that travels along flow connections. A node hands the signal it
// received (or a copy it kept) to the output it fires; a node that starts a flow of its own
// fires a fresh, default-made one. Plain data: copying it never allocates.
#include <cstdint>

namespace engine::graph {

struct FlowSignal {
  std::uint32_t hops = 0;  // flow connections crossed since the flow began

  [[nodiscard]] bool IsFresh() const { return hops == 0; }
};

}  // namespace engine::graph
