#include "engine/audio/AudioRuntime.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::audio {
namespace {

Ref<AudioRuntime>& Current() {
  static Ref<AudioRuntime> current;
  return current;
}

}  // namespace

AudioRuntime& AudioRuntime::Instance() {
  if (IsInitialized()) return *Current().Get();
  Node& node = Node::Create("AudioRuntime");
  World::Current().KeepAcrossLoads(node);
  return node.AddComponent<AudioRuntime>();
}

bool AudioRuntime::IsInitialized() {
  const AudioRuntime* runtime = Current().Get();
  return runtime && runtime->world_ == World::TryCurrent();
}

void AudioRuntime::Awake() {
  world_ = &World::Current();
  Current() = this;
  world_->AddPhaseHook(FramePhase::Render, Delegate<void()>(this, &AudioRuntime::Advance));
}

void AudioRuntime::OnDestroy() {
  world_->RemovePhaseHook(FramePhase::Render, Delegate<void()>(this, &AudioRuntime::Advance));
  if (Current().Get() == this) Current() = nullptr;
}

void AudioRuntime::LoadBankFromText(const std::string& name, std::string_view text) {
  BankDescription description;
  std::string error;
  if (!ReadBankDescription(text, description, error))
    throw BankLoadException("Bank '" + name + "' cannot be read: " + error);
  if (HasBankLoaded(name)) throw BankLoadException("Bank '" + name + "' is already loaded");
  for (const EventData& event : description.events)
    if (FindEvent(event.path)) throw BankLoadException("Bank '" + name + "' repeats the event '" + event.path + "'");
  for (const ParameterDescription& parameter : description.globalParameters) {
    float unused = 0.0f;
    if (GetParameterByName(parameter.name, unused) == Result::OK)
      throw BankLoadException("Bank '" + name + "' repeats the global parameter '" + parameter.name + "'");
  }
  banks_.push_back(name);
  for (EventData& event : description.events)
    events_.push_back(std::make_shared<detail::EventState>(detail::EventState{std::move(event), name}));
  for (ParameterDescription& parameter : description.globalParameters) {
    const float value = parameter.defaultValue;
    globals_.push_back({std::move(parameter), name, value});
  }
}

bool AudioRuntime::HasBankLoaded(std::string_view name) const { return std::ranges::find(banks_, name) != banks_.end(); }

void AudioRuntime::UnloadBank(std::string_view name) {
  if (!HasBankLoaded(name)) return;
  std::erase(banks_, name);
  for (const auto& instance : instances_)
    if (instance->event->bank == name) instance->playing = false;
  std::erase_if(events_, [&](const auto& e) { return e->bank == name; });
  std::erase_if(globals_, [&](const GlobalParameter& g) { return g.bank == name; });
}

Result AudioRuntime::GetParameterByName(std::string_view name, float& value) const {
  const auto it = std::ranges::find_if(globals_, [&](const GlobalParameter& g) { return g.description.name == name; });
  if (it == globals_.end()) return Result::ERR_EVENT_NOTFOUND;
  value = it->value;
  return Result::OK;
}

Result AudioRuntime::SetParameterByName(std::string_view name, float value, bool /*ignoreSeekSpeed*/) {
  const auto it = std::ranges::find_if(globals_, [&](const GlobalParameter& g) { return g.description.name == name; });
  if (it == globals_.end()) return Result::ERR_EVENT_NOTFOUND;
  it->value = std::clamp(value, it->description.minimum, it->description.maximum);
  return Result::OK;
}

std::vector<std::string> AudioRuntime::PlayingEvents() const {
  std::vector<std::string> paths;
  for (const auto& instance : instances_)
    if (instance->playing) paths.push_back(instance->event->data.path);
  return paths;
}

std::shared_ptr<detail::EventState> AudioRuntime::FindEvent(std::string_view path) const {
  const auto it = std::ranges::find_if(events_, [&](const auto& e) { return e->data.path == path; });
  return it == events_.end() ? nullptr : *it;
}

std::shared_ptr<detail::InstanceState> AudioRuntime::CreateInstance(std::shared_ptr<detail::EventState> event) {
  auto instance = std::make_shared<detail::InstanceState>();
  for (const ParameterDescription& p : event->data.parameters) instance->values.push_back(p.defaultValue);
  instance->event = std::move(event);
  instances_.push_back(instance);
  return instance;
}

void AudioRuntime::ReleaseInstance(const std::shared_ptr<detail::InstanceState>& instance) {
  std::erase(instances_, instance);
}

void AudioRuntime::Advance() {
  const double dtMs = Time::unscaledDeltaTime() * 1000.0;
  for (const auto& instance : instances_) {
    if (!instance->playing) continue;
    instance->positionMs += dtMs;
    const int length = instance->event->data.lengthMs;
    if (length > 0 && instance->positionMs >= length) {
      instance->positionMs = length;
      instance->playing = false;
    }
  }
}

}  // namespace engine::audio
