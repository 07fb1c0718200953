#include "narrative/nodes/IntegrityCheckedNodeBase.h"

#include <cstddef>

namespace Roadmoor {

namespace {
template <class P>
bool IsConnectedAt(const std::vector<P*>& ports, std::size_t i) {
  return i < ports.size() && ports[i] && ports[i]->IsConnected();
}
}  // namespace

void IntegrityCheckedNodeBase::CheckTimeOut(float timeOut, const engine::graph::FlowOutPort* outTimeOut) {
  if (timeOut > 0 && timeOut < 3) ReportIntegrityCheckError("Very short timeout value!");
  if (timeOut > 0 && !(outTimeOut && outTimeOut->IsConnected()))
    ReportIntegrityCheckError("Timeout is set but not connected!");
}

void IntegrityCheckedNodeBase::CheckSelectorInOutputs(int inFlowCount, const engine::graph::FlowInPort* flowIn,
                                                      const std::vector<engine::graph::FlowInPort*>& inFlows,
                                                      const std::vector<engine::graph::FlowOutPort*>& outFlows) {
  // A pair the lists do not hold counts as unconnected.
  const std::size_t pairs = inFlowCount > 0 ? static_cast<std::size_t>(inFlowCount) : 0;
  bool mismatch = false;
  bool anyUnconnected = false;
  for (std::size_t i = 0; i < pairs; ++i) {
    const bool in = IsConnectedAt(inFlows, i);
    const bool out = IsConnectedAt(outFlows, i);
    mismatch = mismatch || in != out;
    anyUnconnected = anyUnconnected || !in || !out;
  }
  if (mismatch) ReportIntegrityCheckError("Not every input matches an output.");
  if (!(flowIn && flowIn->IsConnected()) && anyUnconnected) ReportIntegrityCheckError("Input \"In\" is not connected.");
}

void IntegrityCheckedNodeBase::CheckAllOutConnectedIfInConnected(
    const engine::graph::FlowInPort* input, const std::vector<engine::graph::FlowOutPort*>& outputs,
    std::string_view prefix) {
  if (!input || input->IsConnected()) CheckAllOutConnected(outputs, prefix);
}

void IntegrityCheckedNodeBase::CheckAllOutConnected(const std::vector<engine::graph::FlowOutPort*>& outputs,
                                                    std::string_view prefix) {
  for (const auto* output : outputs) {
    if (!output || output->IsConnected()) continue;
    std::string message(prefix);
    message.append("-Output '").append(output->Name()).append("' not connected! All ");
    message.append(prefix).append(" outputs need to be connected!");
    ReportIntegrityCheckError(message);
  }
}

}  // namespace Roadmoor
