#pragma once
// GameGraphNode: the runtime's node base as the game uses it, with the authoring check of
// the graph (the integrity check) that the game adds. Every node type of the game derives
// from it. The check runs only from the authors' entry (ControlNarrativeGraph's
// IntegrityCheck), never while a ride plays.
//   CheckIntegrity(nodePath, messages)  resets the node's integrity state, runs
//                                       IntegrityCheck and hands back what it reported
//   IntegrityCheck                      by default: "No outputs connected!" when a flow
//                                       input is connected but no flow output is, and
//                                       "No inputs connected!" the other way round
//   ReportIntegrityCheckError           one message, also written to the log as a warning:
//     "<b><color=red>[IntegrityCheck]</color></b> {path}.ID({id}): {message}"
// Nodes of the runtime itself lack the hook; CheckIntegrityOf runs the default check on them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/GraphNode.h"

namespace Roadmoor {

class GameGraphNode : public engine::graph::GraphNode {
 public:
  bool CheckIntegrity(const std::string& nodePath, std::vector<std::string>& messages);
  virtual void IntegrityCheck();
  void ReportIntegrityCheckError(std::string_view message);

  [[nodiscard]] bool IsIntegrityConfirmed() const { return isIntegrityConfirmed; }

  // The node's own hook when it is a game node, else the default check.
  static bool CheckIntegrityOf(engine::graph::GraphNode& node, const std::string& nodePath,
                               std::vector<std::string>& messages);

 protected:
  bool isIntegrityConfirmed = false;
  std::vector<std::string> _errorMessages;
  std::string _nodePath;

 private:
  friend class NarrativeEventNodeUtils;  // declares outputs on a node from its name list
  static void DefaultIntegrityCheck(const engine::graph::GraphNode& node, const std::string& nodePath,
                                    std::vector<std::string>& messages);
  static std::string Report(const engine::graph::GraphNode& node, const std::string& nodePath,
                            std::string_view message);
};

}  // namespace Roadmoor
