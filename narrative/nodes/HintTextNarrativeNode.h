#pragma once
// HintTextNarrativeNode ("Hint Text"): shows or hides the hint line of the head-up display
// without delaying the flow. "In" hides the hint for HideCurrentHint or an empty "Key";
// else it switches to the hint animation of "Animation" and shows "Key" with the optional
// second line "Secondary Key", for "Display time" seconds when that is above 0, else until
// hidden or replaced. Then "Out" fires.
// Ports: "Out", "In", "Key", "Secondary Key", " Text Action" (with its leading blank),
// "Animation", "Display time".
#include <string>

#include "narrative/nodes/IntegrityCheckedNodeBase.h"

namespace Roadmoor {

class HintTextNarrativeNode : public IntegrityCheckedNodeBase {
 public:
  enum class TextAction { Show = 0, HideCurrentHint = 1 };
  // The index of the hint animation the head-up display activates.
  enum class HintAnimation { Alert = 0, Fork = 1 };

 protected:
  void DeclarePorts() override;

 private:
  void Invoke(engine::graph::FlowSignal signal);

  engine::graph::ValueInPort<TextAction>* action = nullptr;
  engine::graph::ValueInPort<HintAnimation>* animation = nullptr;
  engine::graph::FlowOutPort* flowOut = nullptr;
  engine::graph::ValueInPort<std::string>* key = nullptr;
  engine::graph::ValueInPort<std::string>* secondaryKey = nullptr;
  engine::graph::ValueInPort<float>* displayTime = nullptr;
};

}  // namespace Roadmoor
