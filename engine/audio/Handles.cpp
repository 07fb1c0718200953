/*
 * Lets small copyable handles act on state that the runtime owns. A call first locks its weak
 * pointer, which yields nothing once the object is gone, and holds the strong pointer until it
 * returns. Calls that tests can make fail then ask the runtime's Answer, before anything is read
 * or changed. Output arguments are therefore written only when the result is OK. The runtime is
 * reached through a raw pointer in the state, so a state must not be used after its runtime has
 * ended.
 */
#include "engine/audio/Handles.h"

#include <algorithm>

#include "engine/audio/AudioRuntime.h"

namespace engine::audio {

// ----- Bus -----

Result Bus::GetPath(std::string& path) const {
  auto bus = state_.lock();
  if (!bus) return Result::ERR_INVALID_HANDLE;
  if (Result code = bus->runtime->Answer("Bus.getPath", bus->path); code != Result::OK) return code;
  path = bus->path;
  return Result::OK;
}

Result Bus::SetPaused(bool paused) const {
  auto bus = state_.lock();
  if (!bus) return Result::ERR_INVALID_HANDLE;
  if (Result code = bus->runtime->Answer("Bus.setPaused", bus->path); code != Result::OK) return code;
  // Only this bus's own flag changes; buses and instances below keep theirs. Whether an instance
  // is held is worked out by the runtime's IsHeld, so GetPaused on a child bus can say false while
  // its parent holds it.
  bus->paused = paused;
  return Result::OK;
}

Result Bus::GetPaused(bool& paused) const {
  auto bus = state_.lock();
  if (!bus) return Result::ERR_INVALID_HANDLE;
  paused = bus->paused;
  return Result::OK;
}

Result Bus::StopAllEvents(StopMode /*mode*/) const {
  auto bus = state_.lock();
  if (!bus) return Result::ERR_INVALID_HANDLE;
  if (Result code = bus->runtime->Answer("Bus.stopAllEvents", bus->path); code != Result::OK) return code;
  // The path is passed as a view into the bus state, which the locked pointer keeps alive during
  // the call.
  bus->runtime->StopEventsBelow(bus->path);
  return Result::OK;
}

// ----- VCA -----

Result VCA::GetVolume(float& volume, float* finalVolume) const {
  auto vca = state_.lock();
  if (!vca) return Result::ERR_INVALID_HANDLE;
  if (Result code = vca->runtime->Answer("VCA.getVolume", vca->path); code != Result::OK) return code;
  volume = vca->volume;
  // The final volume is optional, so callers that don't want it leave the pointer null.
  if (finalVolume) *finalVolume = vca->volume;
  return Result::OK;
}

Result VCA::SetVolume(float volume) const {
  auto vca = state_.lock();
  if (!vca) return Result::ERR_INVALID_HANDLE;
  if (Result code = vca->runtime->Answer("VCA.setVolume", vca->path); code != Result::OK) return code;
  // Kept exactly as given, with no clamping to a range.
  vca->volume = volume;
  return Result::OK;
}

// ----- Bank -----

Result Bank::GetBusCount(int& count) const {
  auto bank = state_.lock();
  if (!bank) return Result::ERR_INVALID_HANDLE;
  if (Result code = bank->runtime->Answer("Bank.getBusCount", bank->name); code != Result::OK) return code;
  count = static_cast<int>(bank->buses.size());
  return Result::OK;
}

Result Bank::GetBusList(std::vector<Bus>& buses) const {
  auto bank = state_.lock();
  if (!bank) return Result::ERR_INVALID_HANDLE;
  if (Result code = bank->runtime->Answer("Bank.getBusList", bank->name); code != Result::OK) return code;
  buses.clear();
  // One handle per listed path, in the bank's order, so the list's size agrees with GetBusCount.
  // The old contents are dropped only after the checks above have passed.
  for (const std::string& path : bank->buses) buses.push_back(bank->runtime->FindBus(path));
  return Result::OK;
}

// ----- EventDescription -----

Result EventDescription::GetPath(std::string& path) const {
  auto event = state_.lock();
  if (!event) return Result::ERR_INVALID_HANDLE;
  path = event->data.path;
  return Result::OK;
}

Result EventDescription::GetLength(int& lengthMs) const {
  auto event = state_.lock();
  if (!event) return Result::ERR_INVALID_HANDLE;
  if (Result code = event->runtime->Answer("EventDescription.getLength", event->data.path);
      code != Result::OK)
    return code;
  lengthMs = event->data.lengthMs;
  return Result::OK;
}

Result EventDescription::GetParameterDescriptionByName(std::string_view name,
                                                       ParameterDescription& parameter) const {
  auto event = state_.lock();
  if (!event) return Result::ERR_INVALID_HANDLE;
  const auto& all = event->data.parameters;
  auto it = std::find_if(all.begin(), all.end(), [name](const auto& p) { return p.name == name; });
  if (it == all.end()) return Result::ERR_EVENT_NOTFOUND;
  // A copy, so the caller's description stays usable after the bank is unloaded.
  parameter = *it;
  return Result::OK;
}

// ----- EventInstance -----

Result EventInstance::GetPlaybackState(PlaybackState& state) const {
  auto instance = state_.lock();
  if (!instance) return Result::ERR_INVALID_HANDLE;
  // Pausing does not touch this flag: a paused instance still counts as Playing.
  state = instance->playing ? PlaybackState::Playing : PlaybackState::Stopped;
  return Result::OK;
}

Result EventInstance::SetPaused(bool paused) const {
  auto instance = state_.lock();
  if (!instance) return Result::ERR_INVALID_HANDLE;
  if (Result code = instance->runtime->Answer("EventInstance.setPaused", instance->event->data.path);
      code != Result::OK)
    return code;
  instance->paused = paused;
  return Result::OK;
}

Result EventInstance::GetPaused(bool& paused) const {
  auto instance = state_.lock();
  if (!instance) return Result::ERR_INVALID_HANDLE;
  paused = instance->paused;
  return Result::OK;
}

Result EventInstance::GetTimelinePosition(int& positionMs) const {
  auto instance = state_.lock();
  if (!instance) return Result::ERR_INVALID_HANDLE;
  if (Result code =
          instance->runtime->Answer("EventInstance.getTimelinePosition", instance->event->data.path);
      code != Result::OK)
    return code;
  // The position is held as a double so that fractions of a millisecond add up over frames; the
  // answer drops them, 249.9 becoming 249.
  positionMs = static_cast<int>(instance->positionMs);
  return Result::OK;
}

Result EventInstance::SetTimelinePosition(int positionMs) const {
  auto instance = state_.lock();
  if (!instance) return Result::ERR_INVALID_HANDLE;
  if (Result code =
          instance->runtime->Answer("EventInstance.setTimelinePosition", instance->event->data.path);
      code != Result::OK)
    return code;
  const int length = instance->event->data.lengthMs;
  // With a length of 250, 400 becomes 250 and -20 becomes 0. A length of 0 means the event has no
  // end, so 5000 stays 5000 and only the lower bound applies. Moving the position neither starts
  // nor stops the instance.
  instance->positionMs = std::max(0, length > 0 ? std::min(positionMs, length) : positionMs);
  return Result::OK;
}

Result EventInstance::GetParameterByName(std::string_view name, float& value) const {
  auto instance = state_.lock();
  if (!instance) return Result::ERR_INVALID_HANDLE;
  const auto& all = instance->event->data.parameters;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].name == name) {
      // values runs parallel to the event's parameter list, so the index of the name is the index
      // of the value. Both must keep the same order and size.
      value = instance->values[i];
      return Result::OK;
    }
  return Result::ERR_EVENT_NOTFOUND;
}

}  // namespace engine::audio
