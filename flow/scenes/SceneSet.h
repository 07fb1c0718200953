#pragma once
// SceneSet: a configuration asset (asset menu "Roadmoor/Scene Set", new file "DefaultSceneSet")
// listing the scenes the scene service loads together, which of them becomes the active
// scene, and the loading-screen scene shown meanwhile. Its events belong to the shared
// asset, so a subscription outlives the scenes unless its subscriber removes it. The scene
// service raises them from its load routines (see SceneManagementService.h):
//   onSceneSetLoadingScreenLoaded   the loading-screen step of a load of this set is done
//   onSceneSetUnloading(set)        its unloading begins
//   onSceneSetUnloaded              it has been unloaded
//   onSceneSetLoading(set)          its loading begins
//   onSceneSetLoaded                all its scenes have loaded (activation may still be held)
//   onSceneSetActivated             its held scenes have been released for activation
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"
#include "flow/scenes/SceneReference.h"

namespace Tarnwick::Services {

class SceneSet : public engine::ConfigAsset {
 public:
  // Number of scenes.
  [[nodiscard]] int Count() const { return static_cast<int>(scenes.size()); }
  // 0 <= activeSceneIndex < Count().
  [[nodiscard]] bool HasValidActiveSceneIndex() const;
  // The set exists and has at least one scene.
  [[nodiscard]] static bool IsValidSceneSet(const SceneSet* sceneSet);

  static void Describe(engine::TypeBuilder<SceneSet>& t);

  // The set's name in the save game: a ride's records are stored under keys built from it.
  std::string serializationName;
  int activeSceneIndex = 0;
  // Loaded in this order, unloaded in reverse.
  std::vector<SceneReference> scenes;
  // Absent when its path is empty.
  SceneReference loadSceneOverride;
  // Audio for the sound service, which follows the set's events: music and ambience start
  // when it begins loading (empty: none), banks load then and all unload when it unloads.
  std::string musicSoundEvent;
  bool stopMusicOnUnload = false;
  std::string ambienceSoundEvent;
  bool stopAmbienceOnUnload = false;
  std::vector<std::string> rideBanks;
  std::vector<std::string> rideVideos;

  engine::Event<SceneSet&> onSceneSetUnloading{"SceneSet.onSceneSetUnloading"};
  engine::Event<SceneSet&> onSceneSetLoading{"SceneSet.onSceneSetLoading"};
  engine::Event<> onSceneSetUnloaded{"SceneSet.onSceneSetUnloaded"};
  engine::Event<> onSceneSetLoaded{"SceneSet.onSceneSetLoaded"};
  engine::Event<> onSceneSetActivated{"SceneSet.onSceneSetActivated"};
  engine::Event<> onSceneSetLoadingScreenLoaded{"SceneSet.onSceneSetLoadingScreenLoaded"};
};

}  // namespace Tarnwick::Services
