/*
 * Finds sound emitters by name from two sources: a map filled from a node hierarchy, and the
 * registry reached through GameManager. The combined look-up lets the map win and falls back to
 * the registry, so an emitter in the hierarchy hides a registered one of the same name.
 */
#include "presentation/audio/SoundService_EmitterConfig.h"

#include "flow/GameManager.h"
#include "presentation/audio/RegisteredSoundEmitter.h"

namespace Roadmoor {

using engine::audio::SoundEventEmitter;

// try_emplace leaves an existing entry alone, so further calls add new names but never replace an
// emitter found earlier.
void SoundService_EmitterConfig::AddEmittersFromHierarchy(const engine::Node& parent) {
  for (SoundEventEmitter* emitter : parent.GetComponentsInChildren<SoundEventEmitter>())
    _hierarchyEmitters.try_emplace(emitter->node().name(), emitter);
}

// The map's transparent hash and comparison let the view be looked up without building a string.
SoundEventEmitter* SoundService_EmitterConfig::GetHierarchyEmitter(std::string_view name) const {
  if (name.empty()) return nullptr;
  auto it = _hierarchyEmitters.find(name);
  return it == _hierarchyEmitters.end() ? nullptr : it->second.Get();
}

SoundEventEmitter* SoundService_EmitterConfig::GetRegisteredEmitter(std::string_view name) {
  if (name.empty()) return nullptr;
  // Without a ride root the registry finds nothing.
  engine::Ref<RegisteredSoundEmitter> registered =
      GameManager::FindAsset<RegisteredSoundEmitter>(name, false);
  return registered ? registered->SoundEmitter() : nullptr;
}

SoundEventEmitter* SoundService_EmitterConfig::GetEmitter(std::string_view name,
                                                          bool checkHierarchyEmitters) const {
  // A miss in the map is not final: the registry is asked next. Without the flag the map is
  // skipped altogether.
  if (checkHierarchyEmitters)
    if (SoundEventEmitter* own = GetHierarchyEmitter(name)) return own;
  return GetRegisteredEmitter(name);
}

void SoundService_EmitterConfig::Describe(engine::TypeBuilder<SoundService_EmitterConfig>& t) {
  using C = SoundService_EmitterConfig;
  // The defaults repeat the initialisers in the class; change both together.
  t.Field("musicEmitterName", &C::musicEmitterName, "Music")
      .Field("ambienceEmitterName", &C::ambienceEmitterName, "Ambience")
      .Field("uiEmitterName", &C::uiEmitterName, "UI")
      .Field("cutsceneEmitterName", &C::cutsceneEmitterName, "Cutscene")
      .Field("narrativeEmitterName", &C::narrativeEmitterName, "Narrative")
      .Field("pauseSnapshotEmitterName", &C::pauseSnapshotEmitterName, "PauseSnapshot")
      .Field("cameraSnapshotEmitterName", &C::cameraSnapshotEmitterName, "CameraSnapshot")
      .Field("driverEmitterName", &C::driverEmitterName, "Driver")
      .Field("radioEmitterName", &C::radioEmitterName, "Radio")
      .Field("waitressEmitterName", &C::waitressEmitterName, "Waitress");
}

}  // namespace Roadmoor
