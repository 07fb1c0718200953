/*
 * Each of the three inputs binds its own Task and calls the same Invoke, which looks the emitter
 * up by key again on each signal, so no emitter is held between signals.
 */
#include "narrative_nodes/ControlParticleEmitterNarrativeNode.h"

#include "interaction/RegisteredParticleEmitter.h"
#include "interaction/SceneObjectRegistry.h"

namespace Roadmoor {

void ControlParticleEmitterNarrativeNode::DeclarePorts() {
  out_ = &AddFlowOut("Out");
  particleSystem_ = &AddValueIn<std::string>("ParticleSystem");
  AddFlowIn("Start", [this](engine::graph::FlowSignal signal) { Invoke(signal, Task::Start); });
  AddFlowIn("Stop", [this](engine::graph::FlowSignal signal) { Invoke(signal, Task::Stop); });
  AddFlowIn("Toggle", [this](engine::graph::FlowSignal signal) { Invoke(signal, Task::Toggle); });
}

void ControlParticleEmitterNarrativeNode::Invoke(engine::graph::FlowSignal signal, Task task) {
  if (const auto emitter =
          SceneObjectRegistry::FindAsset<RegisteredParticleEmitter>(particleSystem_->Value())) {
    switch (task) {
      case Task::Start:
        emitter->SetEmittingState(true);
        break;
      case Task::Stop:
        emitter->SetEmittingState(false);
        break;
      case Task::Toggle:
        emitter->Toggle();
        break;
    }
  }
  // Sits outside the lookup so that the flow goes on even when the key finds no emitter; inside
  // it, a wrong key would stop the graph here.
  out_->Fire(signal);
}

}  // namespace Roadmoor
