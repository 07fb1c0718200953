#pragma once
// WaitForFlowNarrativeNode ("Wait for Flow"): joins parallel branches. Each numbered input
// marks its arrival; the arrival that completes the set fires "Out" with its signal. The
// marks are never cleared, so once complete every later arrival fires "Out" again.
// Ports: "Out", then the inputs named 0 to _portCount - 1.
#include <vector>

#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class WaitForFlowNarrativeNode : public GameGraphNode {
 public:
  int _portCount = 2;

 protected:
  void DeclarePorts() override;

 private:
  void Check(int index, engine::graph::FlowSignal signal);

  std::vector<bool> calls;
  engine::graph::FlowOutPort* fOut = nullptr;
};

}  // namespace Roadmoor
