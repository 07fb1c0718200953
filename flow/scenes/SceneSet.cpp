/*
 * Checks whether a scene set can be loaded and binds its fields to their names in asset files.
 */
#include "flow/scenes/SceneSet.h"

namespace Tarnwick::Services {

bool SceneSet::HasValidActiveSceneIndex() const {
  // With three scenes, 0 to 2 pass and 3 fails; an empty set fails for every index, since even 0 <
  // 0 is false.
  return activeSceneIndex >= 0 && activeSceneIndex < Count();
}

// Null is tested first, so callers may pass it.
bool SceneSet::IsValidSceneSet(const SceneSet* sceneSet) { return sceneSet && sceneSet->Count() > 0; }

void SceneSet::Describe(engine::TypeBuilder<SceneSet>& t) {
  t.Field("serializationName", &SceneSet::serializationName)
      .Field("activeSceneIndex", &SceneSet::activeSceneIndex, 0)
      .Field("scenes", &SceneSet::scenes)
      .Field("loadSceneOverride", &SceneSet::loadSceneOverride)
      .Field("musicSoundEvent", &SceneSet::musicSoundEvent)
      .Field("stopMusicOnUnload", &SceneSet::stopMusicOnUnload, false)
      .Field("ambienceSoundEvent", &SceneSet::ambienceSoundEvent)
      .Field("stopAmbienceOnUnload", &SceneSet::stopAmbienceOnUnload, false)
      .Field("rideBanks", &SceneSet::rideBanks)
      .Field("rideVideos", &SceneSet::rideVideos);
}

}  // namespace Tarnwick::Services
