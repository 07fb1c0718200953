#pragma once
// SoundService: the one way into the audio middleware, a service of the boot scene found
// through the ServiceLocator by this exact type.
//
// Start-up (InitService, or InitServiceRoutine for a queue that runs it), one step per
// frame and one more per preloaded bank:
//   1 the middleware's runtime   2 the preloaded banks, one per frame   3 a wait
//   4 volume channels and the master bus   5, 6 the soft and the hard pauser are linked
//   7 the emitters on this node and its active descendants are mapped by name, and the
//     unpausable buses listed   8 the ten emitter properties are set   9 initFinished
// Until step 8 the emitter properties are null, and the triggers do nothing on them.
// AfterAllInitialized follows the settings record's volumes. Attached to the scene
// service's onSceneSetAction (OnSceneSetAction), every set about to load brings its banks,
// music and ambience while it loads and takes the banks, and on request the music and
// ambience, away when it unloads. Close unloads every bank, the preloaded ones too, and
// stops following the volumes. No operation throws; every failure is one "[Sound]" error.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Handles.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "flow/scenes/SceneSet.h"
#include "framework/services/AbstractNeedInitService.h"
#include "framework/settings/SettingsData.h"
#include "presentation/audio/AudioParameter.h"
#include "presentation/audio/SoundServiceHardPauser.h"
#include "presentation/audio/SoundServiceSoftPauser.h"
#include "presentation/audio/SoundService_BankLoader.h"
#include "presentation/audio/SoundService_Volume.h"

namespace Roadmoor {

class SoundService_EmitterConfig;
class SoundService_EventConfig;

class SoundService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  enum class EventMode { None = 0, Play = 1, Stop = 2, Toggle = 3, PlayIfStopped = 4 };
  enum class ParameterMode { Combine = 0, Overwrite = 1 };
  enum class PreloadedEvent {
    None = 0,
    UIConfirm = 1,
    UICancel = 2,
    UIHover = 3,
    PlayerChoice = 4,
    NewTask = 5
  };

  SoundService();
  ~SoundService() override;

  [[nodiscard]] std::string Name() const override { return "SoundService"; }
  // Starts the start-up routine on this component.
  void InitService() override;
  void Close() override;
  engine::Routine InitServiceRoutine() override { return InitRoutine(); }
  void AfterAllInitialized() override;

  // A set about to load (null: none): its loading and unloading events get this service's
  // listeners once, however often it loads.
  void OnSceneSetAction(Tarnwick::Services::SceneSet* set);
  void OnSceneSetLoading(Tarnwick::Services::SceneSet& set);
  void OnSceneSetUnloading(Tarnwick::Services::SceneSet& set);
  void OnApplyVolumeSettings();

  // Stops every event under the master bus, interface sounds too.
  void StopAllSound(bool allowFadeOut);
  void PauseAllSound(bool state);
  // Pauses or resumes every bus of every loaded bank but the unpausable ones and the master.
  void PauseIngameSound(bool state);
  bool IntegrityCheckGlobalParameter(std::string_view parameter);
  // Hands each problem of an authored trigger to errorFunc as one line.
  void IntegrityCheckTriggerEvent(const std::function<void(const std::string&)>& errorFunc,
                                  std::string_view logPrefix, std::string_view emitterName,
                                  EventMode eventMode, std::string_view eventName,
                                  const std::vector<AudioParameter>* parameters);

  [[nodiscard]] bool DumpAllTriggerEventCalls() const { return _dumpAllTriggerEventCalls; }
  [[nodiscard]] SoundService_EmitterConfig& Emitters();
  [[nodiscard]] SoundService_EventConfig& Events();

  // The ten emitters; null until the start-up links them, or when no emitter has the name.
  [[nodiscard]] engine::audio::SoundEventEmitter* Music() const { return music_.Get(); }
  [[nodiscard]] engine::audio::SoundEventEmitter* Ambience() const { return ambience_.Get(); }
  [[nodiscard]] engine::audio::SoundEventEmitter* UI() const { return ui_.Get(); }
  [[nodiscard]] engine::audio::SoundEventEmitter* Cutscene() const { return cutscene_.Get(); }
  [[nodiscard]] engine::audio::SoundEventEmitter* Narrative() const { return narrative_.Get(); }
  [[nodiscard]] engine::audio::SoundEventEmitter* PauseSnapshot() const { return pauseSnapshot_.Get(); }
  [[nodiscard]] engine::audio::SoundEventEmitter* CameraSnapshot() const { return cameraSnapshot_.Get(); }
  [[nodiscard]] engine::audio::SoundEventEmitter* Driver() const { return driver_.Get(); }
  [[nodiscard]] engine::audio::SoundEventEmitter* Radio() const { return radio_.Get(); }
  [[nodiscard]] engine::audio::SoundEventEmitter* Waitress() const { return waitress_.Get(); }

  static void Describe(engine::TypeBuilder<SoundService>& t);

  // Set in the editor.
  SoundServiceSoftPauser softPauser;
  SoundServiceHardPauser hardPauser;
  // Loaded at start-up and kept for the whole process.
  std::vector<std::string> _preloadedBanks;
  // Refuses every bank load.
  bool _disableBankLoading = false;
  bool _dumpAllTriggerEventCalls = false;
  // Logs the buses that fail to pause or resume.
  bool _dumpAllPausedBusses = false;
  std::shared_ptr<SoundService_EmitterConfig> _emitterConfig;
  std::shared_ptr<SoundService_EventConfig> _eventConfig;

  SoundService_BankLoader Banks;
  SoundService_Volume Volume;

 protected:
  void OnApplicationQuit() override { Close(); }

 private:
  engine::Routine InitRoutine();

  std::shared_ptr<Tarnwick::Persistence::SettingsData> settings_;
  engine::audio::Bus _masterBus;
  std::set<std::string, std::less<>> _unpausableBusNameLookup;
  engine::Ref<engine::audio::SoundEventEmitter> music_, ambience_, ui_, cutscene_, narrative_, pauseSnapshot_,
      cameraSnapshot_, driver_, radio_, waitress_;
};

}  // namespace Roadmoor
