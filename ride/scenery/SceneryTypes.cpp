/*
 * Gives the scenery classes and the two enums of AlignToTerrain their text names in the engine's
 * reflection. The string is the key that data uses, so a C++ class can be renamed freely while its
 * string must stay as saved content has it.
 */
#include "ride/scenery/SceneryTypes.h"

#include "engine/data/Reflection.h"
#include "ride/scenery/AlignToTerrain.h"
#include "ride/scenery/CrowFlock.h"
#include "ride/scenery/CrowSystem.h"
#include "ride/scenery/FakeWorldCurvature.h"
#include "ride/scenery/TerrainQuality.h"
#include "ride/scenery/Tumbleweed.h"
#include "ride/scenery/TumbleweedController.h"
#include "ride/scenery/TumbleweedWiggle.h"

namespace Roadmoor {

void RegisterSceneryTypes() {
  engine::Reflect<CrowFlapSettings>("Roadmoor.CrowFlapSettings");
  // The one class whose field is listed right here in the chain; Tumbleweed, for example, lists
  // its own in a static Describe.
  engine::Reflect<CrowSystemRoot>("Roadmoor.CrowSystemRoot").Field("movingRoot", &CrowSystemRoot::movingRoot);
  engine::Reflect<CrowSystem>("Roadmoor.CrowSystem");
  engine::Reflect<CrowFlock>("Roadmoor.CrowFlock");
  engine::Reflect<Crow>("Roadmoor.Crow");
  engine::Reflect<Tumbleweed>("Roadmoor.Tumbleweed");
  engine::Reflect<TumbleweedController>("Roadmoor.TumbleweedController");
  engine::Reflect<TumbleweedWiggle>("Roadmoor.TumbleweedWiggle");
  engine::Reflect<FakeWorldCurvature>("Roadmoor.FakeWorldCurvature");
  engine::Reflect<TerrainQuality>("Roadmoor.TerrainQuality");
  // Enum values are paired with their names by hand, so a value added to TargetingMode or
  // AlignmentMode needs its own entry here before data can name it.
  engine::RegisterEnum<AlignToTerrain::TargetingMode>(
      "Roadmoor.AlignToTerrain.TargetingMode",
      {{"Single", AlignToTerrain::TargetingMode::Single}, {"Children", AlignToTerrain::TargetingMode::Children}});
  engine::RegisterEnum<AlignToTerrain::AlignmentMode>("Roadmoor.AlignToTerrain.AlignmentMode",
                                                      {{"Lower", AlignToTerrain::AlignmentMode::Lower},
                                                       {"Raise", AlignToTerrain::AlignmentMode::Raise},
                                                       {"Both", AlignToTerrain::AlignmentMode::Both}});
  engine::Reflect<AlignToTerrain>("Roadmoor.AlignToTerrain");
}

}  // namespace Roadmoor
