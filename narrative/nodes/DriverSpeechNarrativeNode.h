#pragma once
// DriverSpeechNarrativeNode: the node of one spoken line. So far it only keeps track of the
// line entered last (LastEnteredNode: set by Enter, cleared when any line leaves or when that
// node goes) and its Data, which the audio service's soft pause reads.
#include "engine/graph/FlowSignal.h"
#include "narrative/nodes/DriverSpeechData.h"
#include "narrative/nodes/UpdateNarrativeNode.h"

namespace Roadmoor {

class DriverSpeechNarrativeNode : public UpdateNarrativeNode {
 public:
  ~DriverSpeechNarrativeNode() override;

  // Lines in parallel flows share it; the last one entered wins.
  static inline DriverSpeechNarrativeNode* LastEnteredNode = nullptr;

  DriverSpeechData Data;

 protected:
  void Enter(engine::graph::FlowSignal flow) override;
  void OnUpdate() override {}
  void Leave() override;
};

}  // namespace Roadmoor
