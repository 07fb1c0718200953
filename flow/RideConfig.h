#pragma once
// RideConfig: the configuration of one ride (asset menu "RoadmoorGame/Rides/RideConfig"),
// listed in order by the GameConfig. Read-only once loaded.
#include <memory>
#include <string>

#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"
#include "flow/scenes/SceneSet.h"

class RideConfig : public engine::ConfigAsset {
 public:
  // The ride's name for the narrative: its global graph variable store has this name.
  std::string serializationName;
  // Registry name of the driver's animation rig.
  std::string defaultDriverRigName;
  // The environment applied when the ride starts.
  std::string defaultEnvironment;
  // Only GameConfig::currentSceneSet reads it; the save-game service keeps the sets it loads,
  // in the same order as the rides.
  std::shared_ptr<Tarnwick::Services::SceneSet> sceneSet;

  static void Describe(engine::TypeBuilder<RideConfig>& t) {
    t.Field("serializationName", &RideConfig::serializationName)
        .Field("defaultDriverRigName", &RideConfig::defaultDriverRigName)
        .Field("defaultEnvironment", &RideConfig::defaultEnvironment)
        .Field("sceneSet", &RideConfig::sceneSet);
  }
};
