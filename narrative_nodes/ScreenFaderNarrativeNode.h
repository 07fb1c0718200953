#pragma once
// ScreenFaderNarrativeNode ("Fade Screen"): fades the whole view to "Fade Color" or back to
// clear over "Fade Time in seconds": in VR with "Use Black Background Box" through the rig's
// black box, otherwise through the user interface's scene fade. Without "Wait for
// Completion" it fires "Out" at once; with it the node waits (Running) on the narrative
// update hub, which every pause stops, until the fade time has run down, so even a time of
// 0 fires "Out" only at the hub's next frame.
// Ports: "Fade to clear", "Fade Time in seconds", "Fade Color", "Wait for Completion",
// "Use Black Background Box", "Out", "In".
#include "engine/core/Math.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class ScreenFaderNarrativeNode : public GameGraphNode {
 public:
  ~ScreenFaderNarrativeNode() override;

  void Invoke(engine::graph::FlowSignal flow);
  void OnUpdate();

 protected:
  void DeclarePorts() override;

 private:
  void StopWaiting();

  engine::graph::ValueInPort<bool>* fadeToClear_ = nullptr;
  engine::graph::ValueInPort<float>* fadeTime_ = nullptr;
  engine::graph::ValueInPort<engine::Color>* fadeColor_ = nullptr;
  engine::graph::ValueInPort<bool>* waitForCompletion_ = nullptr;
  engine::graph::ValueInPort<bool>* useBlackBackgroundBox_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
  engine::graph::FlowSignal flow;
  float timer = -1.0f;  // seconds
  bool waiting_ = false;
};

}  // namespace Roadmoor
