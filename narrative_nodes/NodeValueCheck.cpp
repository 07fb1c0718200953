/*
 * Turns a rejected port value into one log line naming the node by id and title; it only reports,
 * so the caller must still choose how the flow goes on.
 */
#include "narrative_nodes/NodeValueCheck.h"

#include <fmt/format.h>

#include "framework/logging/Dbg.h"

namespace Roadmoor {

void ReportBadNodeValue(const engine::graph::GraphNode& node, std::string_view port,
                        std::string_view problem) {
  Tarnwick::Dbg::LogError(fmt::format("Node {} ({}): \"{}\" {}", node.ID(), node.Title(), port, problem));
}

}  // namespace Roadmoor
