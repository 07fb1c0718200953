#pragma once
// GlobalChoiceNarrativeNode ("Global Choice Control"): choices that later rides read, kept
// as numbers under a key in the save game. "In" with the action SET stores "Choice" under
// "Key" in the save game held in memory (written with the next save); GET stores nothing.
// Either way "Out" fires. "Choice GET" reads the number under "Key", -1 when none.
// Ports: "Out", "In", "Key", "Choice Action", "Choice", "Choice GET".
#include <string>

#include "narrative/nodes/IntegrityCheckedNodeBase.h"

namespace Roadmoor {

class GlobalChoiceNarrativeNode : public IntegrityCheckedNodeBase {
 public:
  enum class GlobalChoiceAction { SET = 0, GET = 1 };

 protected:
  void DeclarePorts() override;

 private:
  void Invoke(engine::graph::FlowSignal signal);
  [[nodiscard]] int GetValue() const;

  engine::graph::ValueInPort<GlobalChoiceAction>* action = nullptr;
  engine::graph::FlowOutPort* flowOut = nullptr;
  engine::graph::ValueInPort<std::string>* key = nullptr;
  engine::graph::ValueInPort<int>* value = nullptr;
};

}  // namespace Roadmoor
