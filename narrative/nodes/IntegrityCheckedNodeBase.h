#pragma once
// IntegrityCheckedNodeBase: a game node base with the kit of check operations that node
// types overriding IntegrityCheck use. Each reports through ReportIntegrityCheckError.
#include <string>
#include <string_view>
#include <vector>

#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class IntegrityCheckedNodeBase : public GameGraphNode {
 protected:
  // "Very short timeout value!" below 3 seconds (0 is no timeout), and "Timeout is set but
  // not connected!" for any timeout whose output leads nowhere.
  void CheckTimeOut(float timeOut, const engine::graph::FlowOutPort* outTimeOut);
  // Over the first inFlowCount input and output pairs: every connected input needs its
  // output and the other way round, and without "In" every pair must be connected.
  void CheckSelectorInOutputs(int inFlowCount, const engine::graph::FlowInPort* flowIn,
                              const std::vector<engine::graph::FlowInPort*>& inFlows,
                              const std::vector<engine::graph::FlowOutPort*>& outFlows);
  // CheckAllOutConnected when there is no input or it is connected.
  void CheckAllOutConnectedIfInConnected(const engine::graph::FlowInPort* input,
                                         const std::vector<engine::graph::FlowOutPort*>& outputs,
                                         std::string_view prefix);
  // One message per output without a connection.
  void CheckAllOutConnected(const std::vector<engine::graph::FlowOutPort*>& outputs, std::string_view prefix);
};

}  // namespace Roadmoor
