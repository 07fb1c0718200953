#pragma once
// CarConfig: one car's configuration (asset menu "Roadmoor/Car Config", file
// "NewCarConfig"), shared by its sub-controllers and read-only while the car drives.
// Distances are world units, speeds world units per second, angles degrees.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"
#include "ride/BranchSelectorConfig.h"
#include "ride/CarModes.h"
#include "ride/RoadSurface.h"
#include "ride/SpeedValue.h"

namespace Roadmoor::Car {

class CarConfig : public engine::ConfigAsset {
 public:
  // Between the front and the rear axle follower, along the road.
  float axleDistance = 3.5f;
  LookAtDirection lootAtDirection = LookAtDirection::FrontToRear;
  engine::Vector3 steeringWheelRotationAxis{0.0f};
  engine::Vector3 wheelRotationAxis{0.0f};
  // Degrees of steering-wheel turn per degree of steering angle.
  float steeringWheelSensitivity = 1.0f;
  // Both axles' surface at start; must be set.
  std::shared_ptr<RoadSurface> startSurface;
  AutoMode autoMode = AutoMode::None;
  DecisionMode decisionMode = DecisionMode::None;
  CarSplinePlayState startPlayState = CarSplinePlayState::Playing;
  BranchSelectorConfig branchSelectionConfig;
  float baseSpeed = 10.0f;
  float baseSpeedVR = 5.0f;
  SpeedValue startSpeedValue{SpeedValueType::AbsoluteMultiplier, 1.0f};
  float minCurrentSpeedOverDistance = 0.1f;
  engine::AnimationCurve defaultSpeedOverDistanceCurve;
  float fastForwardSpeed = 200.0f;
  // Tolerated error of the axle distance.
  float distanceErrorThreshold = 0.01f;
  // A branch turning away more than this is never taken.
  float maxBranchDivergenceAngle = 90.0f;
  // Control points scanned along a branch for its marker.
  int maxSplineMarkerScanCount = 10;
  std::string carEngineEmitterName;
  std::string carEngineSoundEvent;
  float carEngineSpeedThreshold = 0.1f;
  // Empty: no global parameter.
  std::string globalCarSpeedSoundParam;
  // Marker names: the junction decisions the car starts with.
  std::vector<std::string> decisions;
  // Marker names that never count as a branch's marker.
  std::vector<std::string> blacklistMarkers;
  std::vector<std::string> preferredMarkers;
  bool useDebugPreferredMarkers = false;
  std::vector<std::string> debugPreferredMarkers;

  static void Describe(engine::TypeBuilder<CarConfig>& t);
};

}  // namespace Roadmoor::Car
