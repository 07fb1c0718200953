#pragma once
// AudioRuntime: the audio middleware of the current world, made on first use on a node kept
// across scene loads, and gone with its world. It holds the loaded banks and what they
// bring (buses, volume channels, events, global parameters) and the event instances, whose
// timelines it advances by the unscaled frame time in frame step 7 (FramePhase::Render).
// What this stand-in cannot do: make sound, mix, fade, or stream sample data (a bank's
// samples are never loaded; loadSamples changes nothing).
//
// Banks come from their JSON descriptions (BankDescription.h), by importType:
//   Files        LoadBank(name): the file <streaming assets>/<name>.bank
//   TextAssets   LoadBank(asset): the bytes of a resource text asset; its name is the bank's
// A bank that cannot be read, or whose events or global parameters another loaded bank has,
// throws BankLoadException and changes nothing. Look-ups by path throw NotFoundException.
//
// Tests make a call fail: FailCall(name, code, target) makes the call of that name (listed
// beside each call, here and in Handles.h and SoundEventEmitter.h) answer `code`, or throw
// an AudioException naming it when the call throws rather than answering, for the target
// given (a bank name, a bus or channel path, an event path, a global parameter's name, an
// emitter's node name) or, with an empty target, for all. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioExceptions.h"
#include "engine/audio/Handles.h"
#include "engine/core/Component.h"
#include "engine/data/TextAsset.h"

namespace engine::audio {

enum class BankImport { Files, TextAssets };

namespace detail {
// Look-up by std::string or std::string_view without making a string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;
}  // namespace detail

class AudioRuntime : public Component {
 public:
  // The current world's runtime, made when there is none.
  static AudioRuntime& Instance();
  // A runtime made while its world is torn down is freed without OnDestroy: it leaves the
  // look-up here too, so no later Instance() finds it.
  ~AudioRuntime() override;
  // Whether the current world has one.
  [[nodiscard]] static bool IsInitialized();

  BankImport importType = BankImport::TextAssets;

  // --- banks ---
  void LoadBank(const std::string& name, bool loadSamples);  // "AudioRuntime.LoadBank"
  void LoadBank(const TextAsset& asset, bool loadSamples);   // "AudioRuntime.LoadBank"
  // From a description's text, under the given name.
  void LoadBankFromText(const std::string& name, std::string_view text);  // "AudioRuntime.LoadBank"
  [[nodiscard]] bool HasBankLoaded(std::string_view name) const;
  // Stops the bank's event instances; throws NotFoundException when it is not loaded.
  void UnloadBank(std::string_view name);  // "AudioRuntime.UnloadBank"
  // The bank "bank:/" + name.
  Result GetBank(std::string_view path, Bank& bank);  // "AudioRuntime.getBank"

  // --- look-ups by path; NotFoundException when no loaded bank has it ---
  [[nodiscard]] EventDescription GetEventDescription(
      std::string_view path);                       // "AudioRuntime.GetEventDescription"
  [[nodiscard]] Bus GetBus(std::string_view path);  // "AudioRuntime.GetBus"
  [[nodiscard]] VCA GetVCA(std::string_view path);  // "AudioRuntime.GetVCA"

  // --- global parameters; ERR_EVENT_NOTFOUND for a name no loaded bank has ---
  Result GetParameterByName(std::string_view name, float& value) const;  // "AudioRuntime.getParameterByName"
  // The value is kept within the parameter's range.
  Result SetParameterByName(std::string_view name, float value,
                            bool ignoreSeekSpeed = false);  // "AudioRuntime.setParameterByName"

  // --- what tests look at ---
  // Paths of the events playing now, paused ones included, in the order they started.
  [[nodiscard]] std::vector<std::string> PlayingEvents() const;

  // --- failures on demand ---
  void FailCall(std::string call, Result code, std::string target = {});
  void ClearFailures() { failures_.clear(); }
  // The code a call answers (OK unless made to fail).
  [[nodiscard]] Result Answer(std::string_view call, std::string_view target) const {
    return failures_.empty() ? Result::OK : FindFailure(call, target);
  }
  // Throws AudioException when the call was made to fail.
  void ThrowIfFailing(std::string_view call, std::string_view target) const;

  // --- used by the handles and the emitter ---
  std::shared_ptr<detail::EventState> FindEvent(std::string_view path) const;
  // An empty handle when no loaded bank lists the bus.
  [[nodiscard]] Bus FindBus(std::string_view path) const;
  std::shared_ptr<detail::InstanceState> CreateInstance(std::shared_ptr<detail::EventState> event);
  void ReleaseInstance(const std::shared_ptr<detail::InstanceState>& instance);
  void StopEventsBelow(std::string_view busPath);
  // Whether the instance is held by its own pause or a paused bus on its way to the master.
  [[nodiscard]] bool IsHeld(const detail::InstanceState& instance) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Failure {
    std::string call;
    std::string target;
    Result code;
  };
  [[nodiscard]] Result FindFailure(std::string_view call, std::string_view target) const;
  void Advance();
  void AddBank(const std::string& name, BankDescription description);

  World* world_ = nullptr;
  detail::TextMap<std::shared_ptr<detail::BankState>> banks_;
  detail::TextMap<std::shared_ptr<detail::BusState>> buses_;
  detail::TextMap<std::shared_ptr<detail::VcaState>> vcas_;
  detail::TextMap<std::shared_ptr<detail::EventState>> events_;
  struct GlobalParameter {
    ParameterDescription description;
    std::string bank;
    float value;
  };
  detail::TextMap<GlobalParameter> globals_;
  std::vector<std::shared_ptr<detail::InstanceState>> instances_;
  std::vector<Failure> failures_;
};

}  // namespace engine::audio
