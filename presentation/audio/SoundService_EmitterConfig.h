#pragma once
// SoundService_EmitterConfig: configuration asset (asset menu
// "RoadmoorGame/SoundService_EmitterConfig") naming the audio service's ten emitters, and
// the map of the emitters found below the service (filled at start-up). An emitter's name
// is the name of its node. Named look-ups take that map first, then the ride's registered
// sound emitters (GameManager::FindAsset, without the integrity registry).
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class SoundService_EmitterConfig : public engine::ConfigAsset {
 public:
  // Every emitter on the node and its active descendants, depth first; the first of a
  // name is kept.
  void AddEmittersFromHierarchy(const engine::Node& parent);
  // Null for an empty name or one not in the map.
  [[nodiscard]] engine::audio::SoundEventEmitter* GetHierarchyEmitter(std::string_view name) const;
  // The emitter of the RegisteredSoundEmitter registered under the name; null for an empty
  // name, without a ride, or when none is registered.
  [[nodiscard]] static engine::audio::SoundEventEmitter* GetRegisteredEmitter(std::string_view name);
  [[nodiscard]] engine::audio::SoundEventEmitter* GetEmitter(std::string_view name,
                                                             bool checkHierarchyEmitters) const;

  static void Describe(engine::TypeBuilder<SoundService_EmitterConfig>& t);

  std::string musicEmitterName = "Music";
  std::string ambienceEmitterName = "Ambience";
  std::string uiEmitterName = "UI";
  std::string cutsceneEmitterName = "Cutscene";
  std::string narrativeEmitterName = "Narrative";
  std::string pauseSnapshotEmitterName = "PauseSnapshot";
  std::string cameraSnapshotEmitterName = "CameraSnapshot";
  std::string driverEmitterName = "Driver";
  std::string radioEmitterName = "Radio";
  std::string waitressEmitterName = "Waitress";

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, engine::Ref<engine::audio::SoundEventEmitter>, NameHash, std::equal_to<>>
      _hierarchyEmitters;
};

}  // namespace Roadmoor
