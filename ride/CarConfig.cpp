/*
 * Registers the car's settings with the engine's type builder, pairing a string key with a member
 * and, for many of them, a default. Nothing is computed or checked here; the values are read later
 * through Config(), among others by the model, sound and speed controllers.
 */
#include "ride/CarConfig.h"

namespace Roadmoor::Car {

// The defaults repeat the member initialisers of the class, so change both together; otherwise a
// config built in code and the defaults registered here would disagree.
void CarConfig::Describe(engine::TypeBuilder<CarConfig>& t) {
  // The key is passed separately from the member pointer, so renaming a member leaves its key as
  // it was. The start surface, the curve, the strings and the lists are registered without a
  // default. The default start speed is a multiple: 1.0 times the base speed, which gives 10, or 5
  // in VR.
  t.Field("axleDistance", &CarConfig::axleDistance, 3.5f)
      .Field("lootAtDirection", &CarConfig::lootAtDirection, LookAtDirection::FrontToRear)
      .Field("steeringWheelRotationAxis", &CarConfig::steeringWheelRotationAxis, engine::Vector3(0.0f))
      .Field("wheelRotationAxis", &CarConfig::wheelRotationAxis, engine::Vector3(0.0f))
      .Field("steeringWheelSensitivity", &CarConfig::steeringWheelSensitivity, 1.0f)
      .Field("startSurface", &CarConfig::startSurface)
      .Field("autoMode", &CarConfig::autoMode, AutoMode::None)
      .Field("decisionMode", &CarConfig::decisionMode, DecisionMode::None)
      .Field("startPlayState", &CarConfig::startPlayState, CarSplinePlayState::Playing)
      .Field("branchSelectionConfig", &CarConfig::branchSelectionConfig, BranchSelectorConfig{})
      .Field("baseSpeed", &CarConfig::baseSpeed, 10.0f)
      .Field("baseSpeedVR", &CarConfig::baseSpeedVR, 5.0f)
      .Field("startSpeedValue", &CarConfig::startSpeedValue,
             SpeedValue(SpeedValueType::AbsoluteMultiplier, 1.0f))
      .Field("minCurrentSpeedOverDistance", &CarConfig::minCurrentSpeedOverDistance, 0.1f)
      .Field("defaultSpeedOverDistanceCurve", &CarConfig::defaultSpeedOverDistanceCurve)
      .Field("fastForwardSpeed", &CarConfig::fastForwardSpeed, 200.0f)
      .Field("distanceErrorThreshold", &CarConfig::distanceErrorThreshold, 0.01f)
      .Field("maxBranchDivergenceAngle", &CarConfig::maxBranchDivergenceAngle, 90.0f)
      .Field("maxSplineMarkerScanCount", &CarConfig::maxSplineMarkerScanCount, 10)
      .Field("carEngineEmitterName", &CarConfig::carEngineEmitterName)
      .Field("carEngineSoundEvent", &CarConfig::carEngineSoundEvent)
      .Field("carEngineSpeedThreshold", &CarConfig::carEngineSpeedThreshold, 0.1f)
      .Field("globalCarSpeedSoundParam", &CarConfig::globalCarSpeedSoundParam)
      .Field("decisions", &CarConfig::decisions)
      .Field("blacklistMarkers", &CarConfig::blacklistMarkers)
      .Field("preferredMarkers", &CarConfig::preferredMarkers)
      .Field("useDebugPreferredMarkers", &CarConfig::useDebugPreferredMarkers, false)
      .Field("debugPreferredMarkers", &CarConfig::debugPreferredMarkers);
}

}  // namespace Roadmoor::Car
