/*
 * Triggers a sound event on a named emitter. Invoke goes from the service locator to the sound
 * service to the emitter, then passes the event and parameter settings from the ports in one call.
 * The signal leaves by "Out" in the same run, whether or not an emitter was found.
 */
#include "narrative_nodes/ControlAudioNarrativeNode.h"

#include "framework/services/ServiceLocator.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService_EmitterConfig.h"

namespace Roadmoor {

void ControlAudioNarrativeNode::DeclarePorts() {
  out_ = &AddFlowOut("Out");
  emitterName_ = &AddValueIn<std::string>("Emitter Name");
  eventMode_ = &AddValueIn<SoundService::EventMode>("Event Mode", SoundService::EventMode::Play);
  eventName_ = &AddValueIn<std::string>("Event Name");
  parameterMode_ =
      &AddValueIn<SoundService::ParameterMode>("Parameter Mode", SoundService::ParameterMode::Combine);
  parameters_ = &AddValueIn<std::vector<AudioParameter>>("Parameters");
  AddFlowIn("In", this, &ControlAudioNarrativeNode::Invoke);
}

void ControlAudioNarrativeNode::Invoke(engine::graph::FlowSignal signal) {
  using Tarnwick::Services::ServiceLocator;
  // A missing locator or service gives null, and then no emitter is looked up.
  auto* sound =
      ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<SoundService>() : nullptr;
  if (auto* emitter = sound ? sound->Emitters().GetEmitter(emitterName_->Value(), true) : nullptr) {
    // A named copy, because TriggerEvent takes the address of the parameters; it lives until that
    // call has returned.
    const std::vector<AudioParameter> parameters = parameters_->Value();
    SoundEventEmitterExtensions::TriggerEvent(emitter, true, eventMode_->Value(), eventName_->Value(),
                                              parameterMode_->Value(), &parameters);
  }
  out_->Fire(signal);
}

}  // namespace Roadmoor
