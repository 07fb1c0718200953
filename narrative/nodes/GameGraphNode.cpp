/*
 * Runs the authoring check on a node and collects its messages. CheckIntegrity resets the state
 * and calls the virtual IntegrityCheck, whose default version uses the connection rules in
 * DefaultIntegrityCheck. Messages pass through Report, which formats and logs them, so the
 * returned text equals the logged text.
 */
#include "narrative/nodes/GameGraphNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Roadmoor {

bool GameGraphNode::CheckIntegrity(const std::string& nodePath, std::vector<std::string>& messages) {
  // The hook takes no parameters, so the path must be stored before it runs;
  // ReportIntegrityCheckError reads it from here.
  _nodePath = nodePath;
  isIntegrityConfirmed = true;
  _errorMessages.clear();
  IntegrityCheck();
  messages = _errorMessages;
  return isIntegrityConfirmed;
}

void GameGraphNode::IntegrityCheck() {
  std::vector<std::string> found;
  DefaultIntegrityCheck(*this, _nodePath, found);
  if (!found.empty()) isIntegrityConfirmed = false;
  // Appending keeps messages that an override reported before calling this base version.
  _errorMessages.insert(_errorMessages.end(), found.begin(), found.end());
}

void GameGraphNode::ReportIntegrityCheckError(std::string_view message) {
  isIntegrityConfirmed = false;
  _errorMessages.push_back(Report(*this, _nodePath, message));
}

bool GameGraphNode::CheckIntegrityOf(engine::graph::GraphNode& node, const std::string& nodePath,
                                     std::vector<std::string>& messages) {
  if (auto* game = dynamic_cast<GameGraphNode*>(&node)) return game->CheckIntegrity(nodePath, messages);
  // The result is read from the emptiness of the list, so entries left by the caller would count
  // as failures.
  messages.clear();
  DefaultIntegrityCheck(node, nodePath, messages);
  return messages.empty();
}

void GameGraphNode::DefaultIntegrityCheck(const engine::graph::GraphNode& node, const std::string& nodePath,
                                          std::vector<std::string>& messages) {
  const auto connected = [](const auto& port) { return port->IsConnected(); };
  const bool anyIn = std::any_of(node.FlowInputs().begin(), node.FlowInputs().end(), connected);
  const bool anyOut = std::any_of(node.FlowOutputs().begin(), node.FlowOutputs().end(), connected);
  // A node without flow outputs passes, since it has nothing to connect. The two conditions
  // exclude each other, so at most one message results, and a wholly unconnected node gives none.
  if (anyIn && !node.FlowOutputs().empty() && !anyOut) messages.push_back(Report(node, nodePath, "No outputs connected!"));
  if (!node.FlowInputs().empty() && !anyIn && anyOut) messages.push_back(Report(node, nodePath, "No inputs connected!"));
}

std::string GameGraphNode::Report(const engine::graph::GraphNode& node, const std::string& nodePath,
                                  std::string_view message) {
  std::string line =
      fmt::format("<b><color=red>[IntegrityCheck]</color></b> {0}.ID({1}): {2}", nodePath, node.ID(), message);
  engine::Log::Warning(line);
  return line;
}

}  // namespace Roadmoor
