/*
 * Brings the audio side of the game up, follows scene sets and volume settings while it runs, and
 * takes banks and listeners down again. The start-up routine fills the master bus handle, the
 * unpausable bus names and the emitter references, which the later operations rely on. Scene set
 * events load and unload banks and drive the music and ambience emitters. Pausing works on buses,
 * either on the master as a whole or bus by bus across the loaded banks. The integrity checks only
 * report on authored data and play nothing.
 */
#include "presentation/audio/SoundService.h"

#include <exception>

#include "engine/audio/AudioRuntime.h"
#include "framework/logging/CompositeFormat.h"
#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "presentation/audio/AudioUtils.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"

namespace Roadmoor {

using engine::audio::AudioRuntime;
using engine::audio::Result;
using Tarnwick::Dbg;
using Tarnwick::Services::SceneSet;

SoundService::SoundService()
    : _emitterConfig(std::make_shared<SoundService_EmitterConfig>()),
      _eventConfig(std::make_shared<SoundService_EventConfig>()) {}

SoundService::~SoundService() = default;

// A scene file may leave a configuration out; the default names and paths then apply.
SoundService_EmitterConfig& SoundService::Emitters() {
  if (!_emitterConfig) {
    // The replacement is stored, so the error appears once and later calls return the same object.
    Dbg::LogError("[Sound] No emitter configuration is set; the default emitter names apply", this);
    _emitterConfig = std::make_shared<SoundService_EmitterConfig>();
  }
  return *_emitterConfig;
}

SoundService_EventConfig& SoundService::Events() {
  if (!_eventConfig) {
    Dbg::LogError("[Sound] No event configuration is set; the default paths apply", this);
    _eventConfig = std::make_shared<SoundService_EventConfig>();
  }
  return *_eventConfig;
}

void SoundService::InitService() { StartRoutine(InitRoutine()); }

// Serves both InitService and InitServiceRoutine. The order matters: each step uses what earlier
// ones prepared, and the waits spread the work over several frames.
engine::Routine SoundService::InitRoutine() {
  (void)AudioRuntime::Instance();
  co_await engine::NextFrame();
  // Waits for the whole inner routine, so volume channels and the master bus are looked up only
  // once the preloaded banks have been dealt with.
  co_await Banks.InitRoutine(_preloadedBanks, _disableBankLoading);
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  Volume.Init(Events());
  // The result is not needed here: on failure GetBus has logged the error and emptied the handle,
  // and start-up goes on.
  AudioUtils::GetBus(Events().masterBusName, _masterBus);
  co_await engine::NextFrame();
  // From here a soft pause can reach the service, but PauseSnapshot() is still null until the
  // emitters are linked, so a snapshot request before then does nothing.
  softPauser.soundService = this;
  co_await engine::NextFrame();
  hardPauser.soundService = this;
  co_await engine::NextFrame();
  SoundService_EmitterConfig& emitters = Emitters();
  // Has to run before the GetHierarchyEmitter calls below, which look names up among the emitters
  // gathered here.
  emitters.AddEmittersFromHierarchy(node());
  // A copy made once for quick look-up by path in PauseIngameSound; names added to the
  // configuration later are not seen.
  _unpausableBusNameLookup = {Events().unpausableBusNames.begin(), Events().unpausableBusNames.end()};
  co_await engine::NextFrame();
  // A name without an emitter leaves the reference null, and triggers on it simply return false.
  music_ = emitters.GetHierarchyEmitter(emitters.musicEmitterName);
  ambience_ = emitters.GetHierarchyEmitter(emitters.ambienceEmitterName);
  ui_ = emitters.GetHierarchyEmitter(emitters.uiEmitterName);
  cutscene_ = emitters.GetHierarchyEmitter(emitters.cutsceneEmitterName);
  narrative_ = emitters.GetHierarchyEmitter(emitters.narrativeEmitterName);
  pauseSnapshot_ = emitters.GetHierarchyEmitter(emitters.pauseSnapshotEmitterName);
  cameraSnapshot_ = emitters.GetHierarchyEmitter(emitters.cameraSnapshotEmitterName);
  driver_ = emitters.GetHierarchyEmitter(emitters.driverEmitterName);
  radio_ = emitters.GetHierarchyEmitter(emitters.radioEmitterName);
  waitress_ = emitters.GetHierarchyEmitter(emitters.waitressEmitterName);
  co_await engine::NextFrame();
  // Raised last, so listeners find the buses, pausers and emitters already set up.
  initFinished.Invoke(this, true);
}

// Also called when the application quits, so it may run twice; the emptied settings_ makes the
// second run skip the listener removal.
void SoundService::Close() {
  // Raised for this one call so that the preloaded banks go as well. OnSceneSetUnloading makes the
  // same call with the flag down, which is why it is lowered again straight after.
  Banks.allowUnloadingPreloadedBanks = true;
  Banks.UnloadAllBanks();
  Banks.allowUnloadingPreloadedBanks = false;
  if (settings_)
    settings_->OnApplyVolumeSettings.RemoveListener({this, &SoundService::OnApplyVolumeSettings});
  settings_.reset();
}

void SoundService::AfterAllInitialized() {
  auto* locator = Tarnwick::Services::ServiceLocator::Instance();
  auto* settingsService = locator ? locator->GetService<Tarnwick::Persistence::SettingsService>() : nullptr;
  // Without a settings record the volumes and any earlier subscription stay as they are.
  if (!settingsService || !settingsService->Settings()) return;
  // Lets go of the record followed so far, so a repeated call neither doubles the listener nor
  // leaves one on an old record.
  if (settings_)
    settings_->OnApplyVolumeSettings.RemoveListener({this, &SoundService::OnApplyVolumeSettings});
  settings_ = settingsService->Settings();
  settings_->OnApplyVolumeSettings.AddListener({this, &SoundService::OnApplyVolumeSettings});
  // Called once the listener is in place, so a notification raised by it already reaches
  // OnApplyVolumeSettings.
  settings_->ApplyVolumeSettings();
}

void SoundService::OnApplyVolumeSettings() {
  // Null before AfterAllInitialized has found a record and again after Close; the volumes are then
  // left alone.
  if (!settings_) return;
  const auto& audio = settings_->audioSettings;
  Volume.SetMasterVolume(audio.master);
  Volume.SetMusicVolume(audio.music);
  Volume.SetSoundVolume(audio.sound);
  Volume.SetVoiceVolume(audio.voice);
}

// ----- scene sets -----

void SoundService::OnSceneSetAction(SceneSet* set) {
  if (!set) return;
  const engine::Delegate<void(SceneSet&)> loading(this, &SoundService::OnSceneSetLoading);
  const engine::Delegate<void(SceneSet&)> unloading(this, &SoundService::OnSceneSetUnloading);
  // Removing before adding keeps one listener per event: a set announced three times still starts
  // its music once per load. This works because delegates made from the same object and method
  // compare equal.
  set->onSceneSetLoading.RemoveListener(loading);
  set->onSceneSetLoading.AddListener(loading);
  set->onSceneSetUnloading.RemoveListener(unloading);
  set->onSceneSetUnloading.AddListener(unloading);
}

void SoundService::OnSceneSetLoading(SceneSet& set) {
  Banks.LoadBanks(set.rideBanks, false);
  // A set that names no music leaves the emitter untouched, so music from the previous set can
  // carry on across the change; ambience works the same way.
  if (!set.musicSoundEvent.empty()) SoundEventEmitterExtensions::PlayEvent(Music(), set.musicSoundEvent);
  if (!set.ambienceSoundEvent.empty())
    SoundEventEmitterExtensions::PlayEvent(Ambience(), set.ambienceSoundEvent);
}

void SoundService::OnSceneSetUnloading(SceneSet& set) {
  // The preloaded banks stay, because allowUnloadingPreloadedBanks is false outside Close.
  Banks.UnloadAllBanks();
  if (set.stopMusicOnUnload) SoundEventEmitterExtensions::StopEvent(Music());
  if (set.stopAmbienceOnUnload) SoundEventEmitterExtensions::StopEvent(Ambience());
}

// ----- buses -----

void SoundService::StopAllSound(bool allowFadeOut) {
  _masterBus.StopAllEvents(allowFadeOut ? engine::audio::StopMode::AllowFadeOut
                                        : engine::audio::StopMode::Immediate);
}

// Pauses the master bus itself, so unlike PauseIngameSound it takes no account of the unpausable
// names.
void SoundService::PauseAllSound(bool state) { _masterBus.SetPaused(state); }

// Walks from loaded banks to their buses and sets the state on each bus that is neither unpausable
// nor the master. A failure skips only the bank or bus concerned, so the rest still change state.
// A bus listed by two banks is given the same state twice.
void SoundService::PauseIngameSound(bool state) {
  AudioRuntime& runtime = AudioRuntime::Instance();
  const std::string& masterBusName = Events().masterBusName;
  std::vector<engine::audio::Bus> buses;
  for (const std::string& name : Banks.LoadedBanks()) {
    engine::audio::Bank bank;
    // Loaded banks are kept by bare name, while the runtime wants a path: "ride" is asked for as
    // "bank:/ride".
    if (Result result = runtime.GetBank("bank:/" + name, bank); result != Result::OK) {
      Dbg::LogErrorFormat("[Sound] Unable to retrieve meta data of bank <i>'{0}'</i>: {1}", name, result);
      continue;
    }
    int count = 0;
    if (Result result = bank.GetBusCount(count); result != Result::OK) {
      Dbg::LogErrorFormat("[Sound] Unable to retrieve bus count of bank <i>'{0}'</i>: {1}", name, result);
      continue;
    }
    if (Result result = bank.GetBusList(buses); result != Result::OK) {
      Dbg::LogErrorFormat("[Sound] Unable to retrieve bus list of bank <i>'{0}'</i>: {1}", name, result);
      continue;
    }
    for (std::size_t i = 0; i < buses.size(); ++i) {
      std::string path;
      if (Result result = buses[i].GetPath(path); result != Result::OK) {
        Dbg::LogErrorFormat("[Sound] Unable to retrieve path of bus #{0} in bank <i>'{1}'</i>: {2}", i, name,
                            result);
        continue;
      }
      // The master is passed over because pausing it would silence everything below it, the
      // unpausable buses included. Both tests compare full bus paths, so the configured names must
      // be written in that form.
      if (_unpausableBusNameLookup.contains(path) || path == masterBusName) continue;
      // A failure here is reported only with _dumpAllPausedBusses on; the look-up errors above are
      // logged regardless.
      if (Result result = buses[i].SetPaused(state); result != Result::OK && _dumpAllPausedBusses)
        Dbg::LogErrorFormat("[Sound] Failed to set pause state of bus <i>'{0}'</i> of bank <i>'{1}'</i>: {2}",
                            path, name, result);
    }
  }
}

// ----- authoring checks -----

bool SoundService::IntegrityCheckGlobalParameter(std::string_view parameter) {
  if (AudioUtils::HasGlobalParameter(parameter)) return true;
  Dbg::LogError("[Sound] Global parameter <i>'" + std::string(parameter) + "'</i> does not exist!", this);
  return false;
}

void SoundService::IntegrityCheckTriggerEvent(const std::function<void(const std::string&)>& errorFunc,
                                              std::string_view logPrefix, std::string_view emitterName,
                                              EventMode eventMode, std::string_view eventName,
                                              const std::vector<AudioParameter>* parameters) {
  const std::string prefix(logPrefix);
  const std::string event(eventName);
  // A missing emitter does not end the check, so one call can report both the emitter and the
  // event.
  if (!Emitters().GetEmitter(emitterName, true))
    errorFunc(prefix + " [Sound] Sound emitter <i>'" + std::string(emitterName) + "'</i> does not exist!");
  // An empty name means the emitter keeps its own event, so there is no name to look up.
  if ((eventMode != EventMode::Play && eventMode != EventMode::Toggle) || eventName.empty()) return;
  engine::audio::EventDescription description;
  try {
    description = AudioRuntime::Instance().GetEventDescription(eventName);
  } catch (const std::exception& e) {
    errorFunc(prefix + " [Sound] Audio event <i>'" + event + "'</i> does not exist: " + e.what());
    // Without a description there are no parameters to compare with, so the check ends at the one
    // report.
    return;
  }
  if (!parameters) return;
  for (const AudioParameter& parameter : *parameters) {
    engine::audio::ParameterDescription range;
    // The bounds are inclusive: with a range of 0 to 1, a value of 1 passes and 1.2 is reported.
    // An unknown parameter has no range, so it gets only the first message, and the loop goes on
    // to the next one.
    if (description.GetParameterDescriptionByName(parameter.name, range) != Result::OK) {
      errorFunc(prefix + " [Sound] Audio event <i>'" + event + "'</i>: Parameter <i>'" + parameter.name +
                "'</i> does not exist!");
    } else if (parameter.value < range.minimum || parameter.value > range.maximum) {
      errorFunc(Tarnwick::FormatComposite(
          "{0} [Sound] Audio event <i>'{1}'</i>: Parameter <i>'{2}'</i> with value <i>'{3}'</i> is out of "
          "bounds "
          "(<i>'{4}'</i> to <i>'{5}'</i>)",
          prefix, event, parameter.name, parameter.value, range.minimum, range.maximum));
    }
  }
}

// Lists the authored fields only; banks, volume and the linked emitters are filled at run time.
// The false defaults repeat the header's initialisers, so change both together.
void SoundService::Describe(engine::TypeBuilder<SoundService>& t) {
  t.Field("softPauser", &SoundService::softPauser)
      .Field("hardPauser", &SoundService::hardPauser)
      .Field("_preloadedBanks", &SoundService::_preloadedBanks)
      .Field("_disableBankLoading", &SoundService::_disableBankLoading, false)
      .Field("_dumpAllTriggerEventCalls", &SoundService::_dumpAllTriggerEventCalls, false)
      .Field("_dumpAllPausedBusses", &SoundService::_dumpAllPausedBusses, false)
      .Field("_emitterConfig", &SoundService::_emitterConfig)
      .Field("_eventConfig", &SoundService::_eventConfig);
}

}  // namespace Roadmoor
