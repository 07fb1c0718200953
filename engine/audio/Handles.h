#pragma once
// Handles to the audio runtime's objects, small values that refer to them:
//   Bank              a loaded bank ("bank:/" + name) and the buses it lists
//   Bus               a mixer bus by path ("bus:/" is the master bus); pausing a bus holds
//                     every event on it and below it
//   VCA               a volume channel by path; its volume is kept, headless nothing is mixed
//   EventDescription  an event of a loaded bank: its length and parameters
//   EventInstance     one playing of an event (see SoundEventEmitter)
// A handle whose object has gone (its bank unloaded, the runtime ended) or that was never
// set answers ERR_INVALID_HANDLE and changes nothing. Each call can be made to fail with
// AudioRuntime::FailCall under the name given beside it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/BankDescription.h"
#include "engine/audio/Result.h"

namespace engine::audio {

class AudioRuntime;

enum class StopMode { AllowFadeOut, Immediate };  // fade-outs end at once headless
enum class PlaybackState { Playing, Stopped };

namespace detail {
struct BusState {
  AudioRuntime* runtime;
  std::string path;
  bool paused = false;
  int listedBy = 0;  // banks loaded that list it
};
struct VcaState {
  AudioRuntime* runtime;
  std::string path;
  float volume = 1.0f;
  int listedBy = 0;
};
struct EventState {
  AudioRuntime* runtime;
  EventData data;
  std::string bank;
};
struct InstanceState {
  AudioRuntime* runtime;
  std::shared_ptr<EventState> event;
  std::vector<float> values;  // by the event's parameter order
  double positionMs = 0.0;
  bool playing = false;
  bool paused = false;
};
struct BankState {
  AudioRuntime* runtime;
  std::string name;
  std::vector<std::string> buses;
  std::vector<std::string> vcas;
};
}  // namespace detail

class Bus {
 public:
  [[nodiscard]] bool IsValid() const { return !state_.expired(); }
  Result GetPath(std::string& path) const;  // "Bus.getPath"
  Result SetPaused(bool paused) const;      // "Bus.setPaused"
  Result GetPaused(bool& paused) const;
  // Stops every event on this bus and the buses below it.
  Result StopAllEvents(StopMode mode) const;  // "Bus.stopAllEvents"

 private:
  friend class AudioRuntime;
  friend class Bank;
  std::weak_ptr<detail::BusState> state_;
};

class VCA {
 public:
  [[nodiscard]] bool IsValid() const { return !state_.expired(); }
  // The volume as set; the final, mixed volume is the same headless.
  Result GetVolume(float& volume, float* finalVolume = nullptr) const;  // "VCA.getVolume"
  Result SetVolume(float volume) const;                                 // "VCA.setVolume"

 private:
  friend class AudioRuntime;
  std::weak_ptr<detail::VcaState> state_;
};

class Bank {
 public:
  [[nodiscard]] bool IsValid() const { return !state_.expired(); }
  Result GetBusCount(int& count) const;              // "Bank.getBusCount"
  Result GetBusList(std::vector<Bus>& buses) const;  // "Bank.getBusList"

 private:
  friend class AudioRuntime;
  std::weak_ptr<detail::BankState> state_;
};

class EventDescription {
 public:
  [[nodiscard]] bool IsValid() const { return !state_.expired(); }
  Result GetPath(std::string& path) const;
  Result GetLength(int& lengthMs) const;  // "EventDescription.getLength"
  // ERR_EVENT_NOTFOUND when the event has no parameter of that name.
  Result GetParameterDescriptionByName(std::string_view name, ParameterDescription& parameter) const;

 private:
  friend class AudioRuntime;
  std::weak_ptr<detail::EventState> state_;
};

class EventInstance {
 public:
  EventInstance() = default;
  [[nodiscard]] bool IsValid() const { return !state_.expired(); }
  Result GetPlaybackState(PlaybackState& state) const;
  Result SetPaused(bool paused) const;  // "EventInstance.setPaused"
  Result GetPaused(bool& paused) const;
  // Milliseconds from the start; it runs in real time while the instance plays and neither
  // it nor one of its buses is paused, and stops at the event's length.
  Result GetTimelinePosition(int& positionMs) const;  // "EventInstance.getTimelinePosition"
  Result SetTimelinePosition(int positionMs) const;   // "EventInstance.setTimelinePosition"
  Result GetParameterByName(std::string_view name, float& value) const;

 private:
  friend class AudioRuntime;
  friend class SoundEventEmitter;
  explicit EventInstance(std::weak_ptr<detail::InstanceState> state) : state_(std::move(state)) {}
  std::weak_ptr<detail::InstanceState> state_;
};

}  // namespace engine::audio
