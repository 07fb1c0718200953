#pragma once
// OXR_CurvedCanvasLaserPointer_ImpulseConfig: how the laser pointers measure a hand's motion
// (asset menu "RoadmoorGame/OXR_CurvedCanvasLaserPointer_ImpulseConfig"). A metre moved or
// degreePerImpulse turned in one frame is one impulse, each capped at its limit; the echo of
// the strongest recent motion decays by impulseDecayPerSecond per second of physics step,
// and a hand whose echo is below impulseThreshold counts as still.
#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"

namespace Roadmoor::VR {

class OXR_CurvedCanvasLaserPointer_ImpulseConfig : public engine::ConfigAsset {
 public:
  float impulseDecayPerSecond = 0.5f;
  float impulseThreshold = 0.01f;
  float positionImpulseLimit = 1.0f;
  float rotationImpulseLimit = 1.0f;
  float meterPerImpulse = 1.0f;
  float degreePerImpulse = 90.0f;

  static void Describe(engine::TypeBuilder<OXR_CurvedCanvasLaserPointer_ImpulseConfig>& t) {
    using C = OXR_CurvedCanvasLaserPointer_ImpulseConfig;
    t.Field("impulseDecayPerSecond", &C::impulseDecayPerSecond, 0.5f)
        .Field("impulseThreshold", &C::impulseThreshold, 0.01f)
        .Field("positionImpulseLimit", &C::positionImpulseLimit, 1.0f)
        .Field("rotationImpulseLimit", &C::rotationImpulseLimit, 1.0f)
        .Field("meterPerImpulse", &C::meterPerImpulse, 1.0f)
        .Field("degreePerImpulse", &C::degreePerImpulse, 90.0f);
  }
};

}  // namespace Roadmoor::VR
