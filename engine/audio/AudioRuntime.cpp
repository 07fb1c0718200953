/*
 * Runs audio without sound: banks supply events, buses, volume channels and global parameters, and
 * instances of events advance in time with the frame. One runtime serves each World; Instance
 * creates it on demand and Awake registers it and hooks Advance into the render phase. Loading a
 * bank fills the lookup tables and unloading takes out what that bank brought. Calls that a test
 * can make fail consult the list filled by FailCall before doing their work, and report by
 * exception or by result code depending on the call.
 */
#include "engine/audio/AudioRuntime.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine::audio {
namespace {

std::vector<AudioRuntime*>& Runtimes() {
  // Holds plain pointers and owns nothing, so a runtime must take itself out before it goes away.
  static std::vector<AudioRuntime*> runtimes;
  return runtimes;
}

[[noreturn]] void ThrowLoadError(Result code, std::string_view reason) {
  throw BankLoadException(fmt::format("{}: {}", code, reason));
}

// "bus:/A/B" lies below "bus:/A" and below the master bus "bus:/".
bool IsAtOrBelow(std::string_view bus, std::string_view parent) {
  if (parent == "bus:/" || bus == parent) return true;
  // The slash test keeps siblings apart: "bus:/Music" covers "bus:/Music/Boss" but not
  // "bus:/MusicBox".
  return bus.size() > parent.size() && bus.starts_with(parent) && bus[parent.size()] == '/';
}

}  // namespace

AudioRuntime& AudioRuntime::Instance() {
  World& world = World::Current();
  for (AudioRuntime* runtime : Runtimes())
    if (runtime->world_ == &world) return *runtime;
  Node& node = Node::Create("AudioRuntime");
  // Loaded banks and running instances live in this component, so its node has to outlast scene
  // loads.
  world.KeepAcrossLoads(node);
  return node.AddComponent<AudioRuntime>();
}

// Repeats the removal done in OnDestroy; erasing a pointer that is no longer listed does nothing.
AudioRuntime::~AudioRuntime() { std::erase(Runtimes(), this); }

bool AudioRuntime::IsInitialized() {
  // Unlike Instance, this creates nothing. Without a current world the pointer is null, which
  // matches no registered runtime, since Awake sets world_ before registering.
  World* world = World::TryCurrent();
  return std::any_of(Runtimes().begin(), Runtimes().end(),
                     [world](const AudioRuntime* runtime) { return runtime->world_ == world; });
}

void AudioRuntime::Awake() {
  world_ = &World::Current();
  Runtimes().push_back(this);
  world_->AddPhaseHook(FramePhase::Render, Delegate<void()>(this, &AudioRuntime::Advance));
}

void AudioRuntime::OnDestroy() {
  // The hook holds a pointer to this component, so it must be removed with the same delegate that
  // Awake added.
  world_->RemovePhaseHook(FramePhase::Render, Delegate<void()>(this, &AudioRuntime::Advance));
  std::erase(Runtimes(), this);
  // Every handle and emitter instance reads as gone from here on.
  instances_.clear();
  events_.clear();
  buses_.clear();
  vcas_.clear();
  banks_.clear();
  globals_.clear();
}

// ----- banks -----

void AudioRuntime::LoadBank(const std::string& name, bool /*loadSamples*/) {
  // Checked before the disk is touched, so a requested failure wins over a missing file.
  // LoadBankFromText checks again for banks that arrive as a TextAsset.
  ThrowIfFailing("AudioRuntime.LoadBank", name);
  const Path file = Application::streamingAssetsPath() / (name + ".bank");
  std::string error;
  auto text = Application::fileSystem().ReadAll(file, error);
  // Any read failure is reported as file not found, with the full path.
  if (!text) ThrowLoadError(Result::ERR_FILE_NOTFOUND, file.string());
  LoadBankFromText(name, *text);
}

void AudioRuntime::LoadBank(const TextAsset& asset, bool /*loadSamples*/) {
  LoadBankFromText(asset.name(), asset.bytes());
}

void AudioRuntime::LoadBankFromText(const std::string& name, std::string_view text) {
  ThrowIfFailing("AudioRuntime.LoadBank", name);
  // This check and the parsing come before AddBank, so a duplicate or malformed bank leaves the
  // tables as they were.
  if (HasBankLoaded(name)) ThrowLoadError(Result::ERR_INVALID_PARAM, "bank '" + name + "' is already loaded");
  BankDescription description;
  std::string error;
  if (!ReadBankDescription(text, description, error)) ThrowLoadError(Result::ERR_FILE_BAD, error);
  AddBank(name, std::move(description));
}

void AudioRuntime::AddBank(const std::string& name, BankDescription description) {
  // Both clash checks run before anything is added, so a refused bank leaves no partial entries
  // behind. Events and global parameters belong to one bank only.
  for (const EventData& event : description.events)
    if (auto it = events_.find(event.path); it != events_.end())
      ThrowLoadError(Result::ERR_INVALID_PARAM,
                     "event '" + event.path + "' is in bank '" + it->second->bank + "' already");
  for (const ParameterDescription& parameter : description.globalParameters)
    if (auto it = globals_.find(parameter.name); it != globals_.end())
      ThrowLoadError(Result::ERR_INVALID_PARAM, "global parameter '" + parameter.name + "' is in bank '" +
                                                    it->second.bank + "' already");

  // Buses and volume channels may be shared between banks. Each listing raises listedBy, so if two
  // banks name "bus:/SFX", unloading one leaves the bus in place and unloading the other removes
  // it.
  for (const std::string& path : description.buses) {
    auto& bus = buses_[path];
    if (!bus) bus = std::make_shared<detail::BusState>(detail::BusState{this, path});
    ++bus->listedBy;
  }
  for (const std::string& path : description.vcas) {
    auto& vca = vcas_[path];
    if (!vca) vca = std::make_shared<detail::VcaState>(detail::VcaState{this, path});
    ++vca->listedBy;
  }
  for (EventData& event : description.events) {
    // The key is copied out first because the event itself is moved away in the same call.
    std::string path = event.path;
    events_.emplace(std::move(path),
                    std::make_shared<detail::EventState>(detail::EventState{this, std::move(event), name}));
  }
  for (ParameterDescription& parameter : description.globalParameters) {
    // A global parameter starts at its default; this and the name are read before the description
    // is moved.
    const float value = parameter.defaultValue;
    std::string key = parameter.name;
    globals_.emplace(std::move(key), GlobalParameter{std::move(parameter), name, value});
  }
  // Comes last because it moves the lists the loops above read. The bank keeps them so that
  // UnloadBank can lower the same counts.
  banks_.emplace(name, std::make_shared<detail::BankState>(detail::BankState{
                           this, name, std::move(description.buses), std::move(description.vcas)}));
}

bool AudioRuntime::HasBankLoaded(std::string_view name) const { return banks_.find(name) != banks_.end(); }

void AudioRuntime::UnloadBank(std::string_view name) {
  ThrowIfFailing("AudioRuntime.UnloadBank", name);
  auto bank = banks_.find(name);
  if (bank == banks_.end()) throw NotFoundException("Bank '" + std::string(name) + "' is not loaded");
  // Instances of this bank's events go as well, playing or not, so Advance and PlayingEvents no
  // longer meet them.
  std::erase_if(instances_, [&](const auto& instance) { return instance->event->bank == name; });
  std::erase_if(events_, [&](const auto& entry) { return entry.second->bank == name; });
  std::erase_if(globals_, [&](const auto& entry) { return entry.second.bank == name; });
  for (const std::string& path : bank->second->buses)
    if (auto bus = buses_.find(path); bus != buses_.end() && --bus->second->listedBy == 0) buses_.erase(bus);
  for (const std::string& path : bank->second->vcas)
    if (auto vca = vcas_.find(path); vca != vcas_.end() && --vca->second->listedBy == 0) vcas_.erase(vca);
  // The loops above still read the bank's own lists, so its entry is erased last.
  banks_.erase(bank);
}

Result AudioRuntime::GetBank(std::string_view path, Bank& bank) {
  if (Result code = Answer("AudioRuntime.getBank", path); code != Result::OK) return code;
  // Clears the caller's handle, so a failed look-up does not leave it on an earlier bank. A
  // failure requested by a test returns before this and leaves the handle alone.
  bank = Bank();
  if (!path.starts_with("bank:/")) return Result::ERR_EVENT_NOTFOUND;
  // Skips the six characters of "bank:/", so "bank:/Master" looks up "Master".
  auto it = banks_.find(path.substr(6));
  if (it == banks_.end()) return Result::ERR_EVENT_NOTFOUND;
  bank.state_ = it->second;
  return Result::OK;
}

// ----- look-ups -----

EventDescription AudioRuntime::GetEventDescription(std::string_view path) {
  ThrowIfFailing("AudioRuntime.GetEventDescription", path);
  auto event = FindEvent(path);
  if (!event) throw NotFoundException("Event not found: '" + std::string(path) + "'");
  EventDescription description;
  description.state_ = event;
  return description;
}

Bus AudioRuntime::GetBus(std::string_view path) {
  ThrowIfFailing("AudioRuntime.GetBus", path);
  Bus bus = FindBus(path);
  if (!bus.IsValid()) throw NotFoundException("Bus not found: '" + std::string(path) + "'");
  return bus;
}

Bus AudioRuntime::FindBus(std::string_view path) const {
  Bus bus;
  // An unknown path gives an empty handle instead of an exception, and requested failures are not
  // consulted; GetBus adds both.
  if (auto it = buses_.find(path); it != buses_.end()) bus.state_ = it->second;
  return bus;
}

VCA AudioRuntime::GetVCA(std::string_view path) {
  ThrowIfFailing("AudioRuntime.GetVCA", path);
  auto it = vcas_.find(path);
  if (it == vcas_.end()) throw NotFoundException("VCA not found: '" + std::string(path) + "'");
  VCA vca;
  vca.state_ = it->second;
  return vca;
}

std::shared_ptr<detail::EventState> AudioRuntime::FindEvent(std::string_view path) const {
  auto it = events_.find(path);
  return it == events_.end() ? nullptr : it->second;
}

// ----- global parameters -----

Result AudioRuntime::GetParameterByName(std::string_view name, float& value) const {
  if (Result code = Answer("AudioRuntime.getParameterByName", name); code != Result::OK) return code;
  auto it = globals_.find(name);
  if (it == globals_.end()) return Result::ERR_EVENT_NOTFOUND;
  // Written only on success; on an error the caller's variable keeps its value.
  value = it->second.value;
  return Result::OK;
}

Result AudioRuntime::SetParameterByName(std::string_view name, float value, bool /*ignoreSeekSpeed*/) {
  if (Result code = Answer("AudioRuntime.setParameterByName", name); code != Result::OK) return code;
  auto it = globals_.find(name);
  if (it == globals_.end()) return Result::ERR_EVENT_NOTFOUND;
  const ParameterDescription& range = it->second.description;
  // Out-of-range values are accepted and limited: with a range of 0 to 1, setting 1.5 stores 1 and
  // still returns OK.
  it->second.value = std::clamp(value, range.minimum, range.maximum);
  return Result::OK;
}

// ----- instances -----

std::shared_ptr<detail::InstanceState> AudioRuntime::CreateInstance(
    std::shared_ptr<detail::EventState> event) {
  auto instance = std::make_shared<detail::InstanceState>(detail::InstanceState{this, std::move(event), {}});
  // Values follow the order of the event's parameters, so the same index serves both lists.
  for (const ParameterDescription& parameter : instance->event->data.parameters)
    instance->values.push_back(parameter.defaultValue);
  instances_.push_back(instance);
  return instance;
}

void AudioRuntime::ReleaseInstance(const std::shared_ptr<detail::InstanceState>& instance) {
  // Drops the runtime's share of the instance; from then on Advance no longer moves it and
  // PlayingEvents does not list it.
  std::erase(instances_, instance);
}

void AudioRuntime::StopEventsBelow(std::string_view busPath) {
  for (const auto& instance : instances_)
    if (IsAtOrBelow(instance->event->data.bus, busPath)) instance->playing = false;
}

bool AudioRuntime::IsHeld(const detail::InstanceState& instance) const {
  if (instance.paused) return true;
  std::string_view path = instance.event->data.bus;
  for (;;) {
    // A paused bus holds everything below it, so each ancestor is checked: "bus:/SFX/UI", then
    // "bus:/SFX", then "bus:/". A bus missing from the table does not hold anything.
    if (auto it = buses_.find(path); it != buses_.end() && it->second->paused) return true;
    if (path.size() <= 5) return false;  // the master bus "bus:/"
    const std::size_t slash = path.rfind('/');
    // Cutting at the slash drops the last part, but never below five characters, so the master bus
    // keeps its slash and is found in the table.
    path = path.substr(0, std::max<std::size_t>(slash, 5));
  }
}

void AudioRuntime::Advance() {
  // Seconds become milliseconds, so a frame of 0.016 s adds 16. Unscaled time keeps audio
  // independent of the game's time scale.
  const double step = Time::unscaledDeltaTime() * 1000.0;
  for (const auto& instance : instances_) {
    if (!instance->playing || IsHeld(*instance)) continue;
    instance->positionMs += step;
    const int length = instance->event->data.lengthMs;
    // A length of zero or less never ends by itself. Otherwise the position stops at the end: 990
    // plus 16 in an event of 1000 ms gives 1000 and stops it.
    if (length > 0 && instance->positionMs >= length) {
      instance->positionMs = length;
      instance->playing = false;
    }
  }
}

std::vector<std::string> AudioRuntime::PlayingEvents() const {
  std::vector<std::string> paths;
  for (const auto& instance : instances_)
    if (instance->playing) paths.push_back(instance->event->data.path);
  return paths;
}

// ----- failures -----

void AudioRuntime::FailCall(std::string call, Result code, std::string target) {
  failures_.push_back({std::move(call), std::move(target), code});
}

Result AudioRuntime::FindFailure(std::string_view call, std::string_view target) const {
  // The first match in the order added decides, and an empty target matches every target. Call
  // names are compared exactly, including case, so "AudioRuntime.GetBank" would not match
  // "AudioRuntime.getBank".
  for (const Failure& failure : failures_)
    if (failure.call == call && (failure.target.empty() || failure.target == target)) return failure.code;
  return Result::OK;
}

void AudioRuntime::ThrowIfFailing(std::string_view call, std::string_view target) const {
  // Turns the code into an exception for calls that report by throwing; those that return a Result
  // use Answer directly.
  if (Result code = Answer(call, target); code != Result::OK)
    throw AudioException(fmt::format("{} failed: {}", call, code));
}

}  // namespace engine::audio
