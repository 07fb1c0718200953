/*
 * Ties the ride folder's C++ types to the strings by which content names them. One function does
 * it all in a single pass: first the car enums with their value names, then the car components and
 * data, then fog, lighting and environment, and last the registrars of the grass, parameter,
 * effect, scenery and tool groups. Some types chain their fields here, while others, such as
 * SpeedValue and RoadSurface, list theirs in a static Describe of their own. Nothing is returned
 * or kept here, so the effect lies wholly in the engine's type registry.
 */
#include "ride/RideTypes.h"

#include "ride/CarManager.h"
#include "ride/CarModelController.h"
#include "ride/RegisteredCarController.h"
#include "ride/RegisteredEnvironment.h"
#include "ride/RegisteredNPCCarController.h"
#include "ride/RoadSurfaceMarker.h"
#include "ride/effects/EffectTypes.h"
#include "ride/grass/GrassTypes.h"
#include "ride/lighting/LightSettings.h"
#include "ride/lighting/LightSetupData.h"
#include "ride/lighting/PerCameraRenderSettings.h"
#include "ride/lighting/SphericalHarmonicsAsset.h"
#include "ride/parameters/ParameterTypes.h"
#include "ride/scenery/SceneryTypes.h"
#include "ride/tools/RideToolTypes.h"

namespace Roadmoor {

// The strings are the contract with content, not the C++ names: a class can be renamed freely
// while its string stays, but a changed string leaves content that uses the old one without a
// match.
void RegisterRideTypes() {
  using namespace Car;
  // Each name is paired with its enumerator by hand, here and in the enums below, so a new
  // enumerator needs its own entry before content can name it.
  engine::RegisterEnum<LookAtDirection>(
      "Roadmoor.Car.LookAtDirection",
      {{"FrontToRear", LookAtDirection::FrontToRear}, {"RearToFront", LookAtDirection::RearToFront}});
  engine::RegisterEnum<AutoMode>("Roadmoor.Car.AutoMode",
                                 {{"None", AutoMode::None},
                                  {"RandomizeBranches", AutoMode::RandomizeBranches},
                                  {"SmartRandomizeBranches", AutoMode::SmartRandomizeBranches}});
  engine::RegisterEnum<DecisionMode>("Roadmoor.Car.DecisionMode",
                                     {{"None", DecisionMode::None},
                                      {"PopPendingDecision", DecisionMode::PopPendingDecision},
                                      {"LoopPendingDecision", DecisionMode::LoopPendingDecision}});
  // The string nests this enum under CarSplineController although the C++ enum stands outside that
  // class, so the string can't be derived from the C++ scope.
  engine::RegisterEnum<CarSplinePlayState>("Roadmoor.Car.CarSplineController.PlayState",
                                           {{"Playing", CarSplinePlayState::Playing},
                                            {"Paused", CarSplinePlayState::Paused},
                                            {"Stopped", CarSplinePlayState::Stopped}});
  engine::RegisterEnum<SpeedValueType>("Roadmoor.Car.SpeedValueType",
                                       {{"Absolute", SpeedValueType::Absolute},
                                        {"Relative", SpeedValueType::Relative},
                                        {"AbsoluteMultiplier", SpeedValueType::AbsoluteMultiplier},
                                        {"RelativeMultiplier", SpeedValueType::RelativeMultiplier}});
  // No fields are chained because SpeedValue describes itself: its Describe gives type and speed
  // the same defaults as the member initialisers, RelativeMultiplier and 1. The two places must be
  // changed together.
  engine::Reflect<SpeedValue>("Roadmoor.Car.SpeedValue");
  engine::Reflect<BranchSelectorConfig>("Roadmoor.Car.BranchSelectorConfig");
  engine::Reflect<RoadSurface>("Roadmoor.Car.RoadSurface");
  engine::Reflect<CarConfig>("Roadmoor.Car.CarConfig");
  engine::Reflect<RoadSurfaceMarker>("Roadmoor.Car.RoadSurfaceMarker");
  engine::Reflect<RegisteredSplineMarker>("Roadmoor.Car.RegisteredSplineMarker");
  engine::Reflect<FrontBranchSelector>("Roadmoor.Car.FrontBranchSelector");
  engine::Reflect<RearBranchSelector>("Roadmoor.Car.RearBranchSelector");
  engine::Reflect<CarSplineController>("Roadmoor.Car.CarSplineController");
  engine::Reflect<CarSpeedController>("Roadmoor.Car.CarSpeedController");
  engine::Reflect<CarModelController>("Roadmoor.Car.CarModelController");
  // Found at run time: content writes it as {}.
  engine::Reflect<CarModelControllerHierarchyReference>("Roadmoor.Car.CarModelControllerHierarchyReference");
  // This string has no "Car." part, unlike those of the controllers around it. Content has to
  // spell it exactly so.
  engine::Reflect<CarSoundController>("Roadmoor.CarSoundController");
  engine::Reflect<RegisteredCarController>("Roadmoor.Car.RegisteredCarController");
  engine::Reflect<CarManager>("Roadmoor.Car.CarManager");
  // Here too the string leaves out "Car.", while RegisteredCarController's has it.
  engine::Reflect<RegisteredNPCCarController>("Roadmoor.RegisteredNPCCarController");
  engine::Reflect<FogSettings>("Roadmoor.FogSettings");
  engine::Reflect<LightSetup>("Roadmoor.LightSetup");
  engine::Reflect<LightSettings>("Roadmoor.LightSettings").Field("setup", &LightSettings::setup);
  engine::Reflect<LightSetupData>("Roadmoor.LightSetupData")
      .Field("setups", &LightSetupData::setups)
      .Field("setupAppliedAtCreation", &LightSetupData::setupAppliedAtCreation, -1);
  engine::Reflect<SerializableSphericalHarmonics>("Roadmoor.SerializableSphericalHarmonics")
      .Field("coefficients", &SerializableSphericalHarmonics::coefficients);
  engine::Reflect<SphericalHarmonicsAsset>("Roadmoor.SphericalHarmonicsAsset")
      .Field("harmonics", &SphericalHarmonicsAsset::harmonics);
  // The last two fields pass a default (1 and false); the first two pass none.
  engine::Reflect<PerCameraRenderSettings>("Roadmoor.PerCameraRenderSettings")
      .Field("ambientLightSkybox", &PerCameraRenderSettings::ambientLightSkybox)
      .Field("ambientProbe", &PerCameraRenderSettings::ambientProbe)
      .Field("ambientIntensity", &PerCameraRenderSettings::ambientIntensity, 1.0f)
      .Field("enableFog", &PerCameraRenderSettings::enableFog, false);
  engine::Reflect<ActivatableState>("Roadmoor.ActivatableState");
  engine::Reflect<RegisteredEnvironment>("Roadmoor.RegisteredEnvironment");

  // These groups keep their own lists: a new weather effect, for example, is added in
  // RegisterEffectTypes and needs no line here.
  RegisterGrassTypes();
  RegisterParameterTypes();
  RegisterEffectTypes();
  RegisterSceneryTypes();
  RegisterRideToolTypes();
}

}  // namespace Roadmoor
