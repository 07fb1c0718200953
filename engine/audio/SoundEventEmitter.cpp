/*
 * Plays one event instance from the path and parameter list kept on the component. The list is the
 * lasting record and the instance a disposable copy: Play rebuilds the instance's values from the
 * list, and SetParameter writes to both. The handle does not keep the instance alive, so it is
 * locked before use and may turn out empty.
 */
#include "engine/audio/SoundEventEmitter.h"

#include <algorithm>

#include "engine/audio/AudioRuntime.h"

namespace engine::audio {
namespace {

// The index of the event's parameter of that name; -1 when it has none.
int IndexOf(const detail::EventState& event, std::string_view name) {
  const auto& all = event.data.parameters;
  auto it = std::find_if(all.begin(), all.end(), [name](const auto& p) { return p.name == name; });
  return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

// The index must be a non-negative result of IndexOf for this same event, since values runs
// parallel to its parameters. Only the instance gets the clamped number: with a range of 0 to 1, a
// listed 1.5 plays as 1 and stays 1.5 in the list.
void SetValue(detail::InstanceState& instance, int index, float value) {
  const ParameterDescription& range = instance.event->data.parameters[static_cast<std::size_t>(index)];
  instance.values[static_cast<std::size_t>(index)] = std::clamp(value, range.minimum, range.maximum);
}

}  // namespace

void SoundEventEmitter::Play() {
  AudioRuntime& runtime = AudioRuntime::Instance();
  runtime.ThrowIfFailing("SoundEventEmitter.Play", node().name());
  auto instance = instance_.state_.lock();
  if (!instance || instance->event->data.path != eventPath) {
    if (instance) runtime.ReleaseInstance(instance);
    // Emptied before the look-up, so an unknown path leaves no handle to the released instance.
    instance_ = EventInstance();
    auto event = runtime.FindEvent(eventPath);
    if (!event) return;
    instance = runtime.CreateInstance(std::move(event));
    instance_ = EventInstance(instance);
  }
  const auto& all = instance->event->data.parameters;
  // Defaults go in first, so a kept instance carries over no value that has since left the list.
  // Listed names the event lacks are skipped here, whereas SetParameter throws for them.
  for (std::size_t i = 0; i < all.size(); ++i) instance->values[i] = all[i].defaultValue;
  for (const ParamRef& parameter : parameters)
    if (int index = IndexOf(*instance->event, parameter.name); index >= 0)
      SetValue(*instance, index, parameter.value);
  instance->positionMs = 0.0;
  instance->playing = true;
}

void SoundEventEmitter::Stop() {
  auto instance = instance_.state_.lock();
  (instance ? *instance->runtime : AudioRuntime::Instance())
      .ThrowIfFailing("SoundEventEmitter.Stop", node().name());
  if (instance) instance->playing = false;
}

bool SoundEventEmitter::IsPlaying() const {
  auto instance = instance_.state_.lock();
  return instance && instance->playing;
}

void SoundEventEmitter::SetParameter(std::string_view name, float value, bool /*ignoreSeekSpeed*/) {
  auto instance = instance_.state_.lock();
  AudioRuntime& runtime = instance ? *instance->runtime : AudioRuntime::Instance();
  runtime.ThrowIfFailing("SoundEventEmitter.SetParameter", node().name());
  // After eventPath changes, the old instance may still be playing. The value is then checked
  // against the new event and only listed, reaching an instance at the next Play.
  const bool current = instance && instance->event->data.path == eventPath;
  const auto event = current ? instance->event : runtime.FindEvent(eventPath);
  const int index = event ? IndexOf(*event, name) : -1;
  // Thrown before the list is touched, so a rejected name leaves no entry. When the event itself
  // is unknown, the value is listed unchecked.
  if (event && index < 0)
    throw NotFoundException("Parameter '" + std::string(name) + "' not found in event '" + eventPath + "'");

  auto listed =
      std::find_if(parameters.begin(), parameters.end(), [name](const auto& p) { return p.name == name; });
  if (listed != parameters.end()) {
    listed->value = value;
  } else {
    parameters.push_back({std::string(name), value});
  }
  if (current) SetValue(*instance, index, value);
}

void SoundEventEmitter::OnDestroy() {
  if (auto instance = instance_.state_.lock()) instance->runtime->ReleaseInstance(instance);
}

void SoundEventEmitter::Describe(TypeBuilder<SoundEventEmitter>& t) {
  t.Field("eventPath", &SoundEventEmitter::eventPath).Field("parameters", &SoundEventEmitter::parameters);
}

}  // namespace engine::audio
