#pragma once
// RoadSurface: a kind of road (asset menu "Roadmoor/Road Surface", file "NewRoadSurface"),
// whose factor scales the car's speed from where the front axle reaches it.
#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"

namespace Roadmoor::Car {

class RoadSurface : public engine::ConfigAsset {
 public:
  float speedMultiplier = 0.0f;

  static void Describe(engine::TypeBuilder<RoadSurface>& t) {
    t.Field("speedMultiplier", &RoadSurface::speedMultiplier, 0.0f);
  }
};

}  // namespace Roadmoor::Car
