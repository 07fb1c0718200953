#pragma once
// AudioRuntime: the audio middleware of the current world, made on first use on a node kept
// across scene loads, and gone with its world. It holds the loaded banks and what they
// bring (events with their lengths and parameters, global parameters) and the event
// instances, whose timelines it advances by the unscaled frame time in frame step 7
// (FramePhase::Render); an instance of an event with a length stops at its end.
// What this stand-in cannot do: make sound, mix, buses, volume channels, snapshots' effect.
// Banks come from their JSON descriptions (BankDescription.h). A bank that cannot be read,
// or whose events or global parameters another loaded bank has, throws BankLoadException
// and changes nothing. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioExceptions.h"
#include "engine/audio/BankDescription.h"
#include "engine/audio/Result.h"
#include "engine/core/Component.h"

namespace engine::audio {

namespace detail {
struct EventState {
  EventData data;
  std::string bank;
};
struct InstanceState {
  std::shared_ptr<EventState> event;
  std::vector<float> values;  // by the event's parameter order
  double positionMs = 0.0;
  bool playing = false;
};
}  // namespace detail

class AudioRuntime : public Component {
 public:
  // The current world's runtime, made when there is none.
  static AudioRuntime& Instance();
  // Whether the current world has one.
  [[nodiscard]] static bool IsInitialized();

  // From a description's text, under the given name.
  void LoadBankFromText(const std::string& name, std::string_view text);
  [[nodiscard]] bool HasBankLoaded(std::string_view name) const;
  // Stops the bank's event instances; nothing for a bank that is not loaded.
  void UnloadBank(std::string_view name);

  // ERR_EVENT_NOTFOUND for a name no loaded bank has.
  Result GetParameterByName(std::string_view name, float& value) const;
  // The value is kept within the parameter's range.
  Result SetParameterByName(std::string_view name, float value, bool ignoreSeekSpeed = false);

  // Paths of the events playing now, in the order they started.
  [[nodiscard]] std::vector<std::string> PlayingEvents() const;

  // --- used by the emitter ---
  [[nodiscard]] std::shared_ptr<detail::EventState> FindEvent(std::string_view path) const;
  std::shared_ptr<detail::InstanceState> CreateInstance(std::shared_ptr<detail::EventState> event);
  void ReleaseInstance(const std::shared_ptr<detail::InstanceState>& instance);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct GlobalParameter {
    ParameterDescription description;
    std::string bank;
    float value;
  };
  void Advance();

  World* world_ = nullptr;
  std::vector<std::string> banks_;
  std::vector<std::shared_ptr<detail::EventState>> events_;
  std::vector<GlobalParameter> globals_;
  std::vector<std::shared_ptr<detail::InstanceState>> instances_;
};

}  // namespace engine::audio
