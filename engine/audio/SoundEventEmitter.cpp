#include "engine/audio/SoundEventEmitter.h"

#include <algorithm>

#include "engine/audio/AudioRuntime.h"

namespace engine::audio {

void SoundEventEmitter::Describe(TypeBuilder<SoundEventEmitter>& t) {
  t.Field("eventPath", &SoundEventEmitter::eventPath).Field("parameters", &SoundEventEmitter::parameters);
}

void SoundEventEmitter::Play() {
  AudioRuntime& runtime = AudioRuntime::Instance();
  auto event = runtime.FindEvent(eventPath);
  if (!event) return;
  if (!instance_ || instance_->event != event) {
    if (instance_) runtime.ReleaseInstance(instance_);
    instance_ = runtime.CreateInstance(std::move(event));
  }
  instance_->positionMs = 0.0;
  instance_->playing = true;
  for (const ParamRef& parameter : parameters) Apply(parameter);
}

void SoundEventEmitter::Stop() {
  if (instance_) instance_->playing = false;
}

bool SoundEventEmitter::IsPlaying() const { return instance_ && instance_->playing; }

void SoundEventEmitter::SetParameter(std::string_view name, float value, bool /*ignoreSeekSpeed*/) {
  auto it = std::ranges::find(parameters, name, &ParamRef::name);
  if (it == parameters.end()) {
    parameters.push_back({std::string(name), value});
    it = parameters.end() - 1;
  } else {
    it->value = value;
  }
  Apply(*it);
}

void SoundEventEmitter::Apply(const ParamRef& parameter) const {
  if (!instance_) return;
  const auto& described = instance_->event->data.parameters;
  for (std::size_t i = 0; i < described.size(); ++i)
    if (described[i].name == parameter.name)
      instance_->values[i] = std::clamp(parameter.value, described[i].minimum, described[i].maximum);
}

void SoundEventEmitter::OnDestroy() {
  if (instance_ && AudioRuntime::IsInitialized()) AudioRuntime::Instance().ReleaseInstance(instance_);
  instance_.reset();
}

}  // namespace engine::audio
